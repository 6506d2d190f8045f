// QuarnEngine::Core::PersistentSingleton<T>: a scene component of which the first instance is
// adopted and kept across scene loads, and every later one removes itself.
//
// Awake: when no instance is stored, the component stores itself, keeps its object alive across
// scene loads and sets `_enabled`; when another instance is stored it destroys its own object;
// when it is the stored one already, nothing happens. Instance() returns the stored one, else the
// first active T in the loaded scenes, else a T on a new unnamed scene object. Subclasses that
// override Awake call the base version first and check `_enabled` (false on a duplicate).
#pragma once

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/object.h"

namespace QuarnEngine::Core {

template <class T>
class PersistentSingleton : public platform::Component {
public:
    // Never null; see above.
    static T* Instance() {
        if (!_instance) _instance = platform::Engine::Current().FindObjectOfType<T>();
        if (!_instance) {
            platform::GameObject* object = platform::GameObject::Create(std::string());
            T* created = object->AddComponent<T>();
            _instance = created;
        }
        return _instance.Get();
    }
    // The stored instance as it is (null when missing).
    static T* InstanceRaw() { return _instance.Get(); }

    void Awake() override {
        if (!_instance) {
            _instance = static_cast<T*>(this);
            platform::DontDestroyOnLoad(&gameObject());
            _enabled = true;
        } else if (_instance.Get() != this) {
            platform::Destroy(&gameObject());
        }
    }

protected:
    PersistentSingleton() = default;
    PersistentSingleton(const PersistentSingleton& other) = default;

    // True once this instance has been adopted.
    bool _enabled = false;

private:
    static inline platform::Ref<T> _instance;
};

}  // namespace QuarnEngine::Core
