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
// Find() is the same lookup without step 3: null when the scene has no live T. Stores whose bare
// copy would be harmful (a player progress store runs its daily reset when made) look themselves
// up with it and refuse, rather than make an empty one.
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
    // Steps 1 and 2 only: the cached or first live T, else null; never creates one.
    static T* Find();

protected:
    SingletonMono() = default;
    SingletonMono(const SingletonMono& other) = default;

private:
    static inline platform::Ref<T> instance;
};

template <class T>
T* SingletonMono<T>::Find() {
    if (instance) return instance.Get();
    if (T* found = platform::Engine::Current().FindObjectOfType<T>()) {
        instance = found;
        return found;
    }
    return nullptr;
}

template <class T>
T* SingletonMono<T>::Instance() {
    if (T* found = Find()) return found;
    platform::GameObject* object = platform::GameObject::Create();
    T* created = object->AddComponent<T>();
    // The component's Awake may already have cached itself; either way it is this one.
    instance = created;
    object->SetName(platform::ShortTypeName<T>());
    return created;
}

}  // namespace Tolm
