#pragma once
// SdkMonoSingleton<T>: base of the services kit's long-lived managers.
//
// The first object of a manager type whose creation step (Awake) runs becomes the one instance
// and is kept across scene loads; any later object of that type destroys its whole scene object
// (for example when a scene that also holds the kit objects loads again). Instance never searches
// the scene nor creates an object: it is empty until the first instance exists, and empty again
// once that instance has been destroyed (then the next one created takes over).
//
//   class DataSdkManager : public SdkMonoSingleton<DataSdkManager> {
//   protected:
//       void Awake() override {
//           SdkMonoSingleton::Awake();   // always first
//           ...                          // runs for a removed duplicate too; see IsInstance()
//       }
//   };
//
// Only a root object can be kept across loads; a manager placed below another object is kept by
// its root (the kit's root object is a kit manager too), so a child does not ask for it itself.
// The stored instance is dropped when the engine shuts down, so each engine starts without one.

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "services/core/sdk_engine_reset.h"

template <class T>
class SdkMonoSingleton : public platform::Component {
public:
    // The stored instance; nullptr before the first one exists and after it was destroyed.
    static T* Instance() { return instance_.Get(); }

    // Whether this object is the stored instance (false for a duplicate that removes itself).
    bool IsInstance() const { return instance_.Unchecked() == this && static_cast<bool>(instance_); }

protected:
    SdkMonoSingleton() = default;

    // The creation step. Subclasses that override it call this first.
    void Awake() override {
        reset_.Arm();
        T* current = instance_.Unchecked();
        bool alive = static_cast<bool>(instance_) && !platform::IsMissingOrDestroyed(current);
        if (alive && current != static_cast<T*>(this)) {
            platform::Destroy(&gameObject());
            return;
        }
        instance_ = static_cast<T*>(this);
        if (gameObject().Parent() == nullptr) platform::DontDestroyOnLoad(&gameObject());
    }

private:
    inline static platform::Ref<T> instance_;
    inline static SdkEngineReset reset_{[] { instance_.Reset(); }};
};
