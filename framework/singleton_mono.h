// Tolm::SingletonMono<T>: base of the game's scene managers, reached as T::Instance().
//
//   class AudioManager : public Tolm::SingletonMono<AudioManager> { ... };
//   AudioManager::Instance()->PlayOneShot("ui_click");
//
// The accessor never fails and never returns null. In this order it returns:
//   1. the cached instance, unless it is missing (never set, or its object was destroyed or its
//      scene unloaded);
//   2. else the first T (or subclass) on an object active in the loaded scenes (an inactive
//      copy is not found), which it caches;
//   3. else a bare T on a new scene object named after T's short class name ("AudioManager"),
//      whose scene-supplied fields are empty.
// The base has no start-up step: it never checks for or removes a second instance and never
// keeps its object across scene loads; a manager that must outlive a load does so itself.
// Main thread only.
#pragma once

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/type_name.h"

namespace Tolm {

template <class T>
class SingletonMono : public platform::Component {
public:
    // The manager of type T; see the block above.
    static T* Instance();

protected:
    SingletonMono() = default;
    SingletonMono(const SingletonMono& other) = default;

private:
    static inline platform::Ref<T> instance;
};

template <class T>
T* SingletonMono<T>::Instance() {
    if (instance) return instance.Get();
    platform::Engine& engine = platform::Engine::Current();
    if (T* found = engine.FindObjectOfType<T>()) {
        instance = found;
        return found;
    }
    platform::GameObject* object = platform::GameObject::Create();
    T* created = object->AddComponent<T>();
    // The component's Awake may already have cached itself; either way it is this one.
    instance = created;
    object->SetName(platform::ShortTypeName<T>());
    return created;
}

}  // namespace Tolm
