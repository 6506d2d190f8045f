// QuarnEngine::Core::Singleton<T>: a scene component that registers itself when created and is
// otherwise looked up, never made.
//
// Awake stores the component unconditionally (the latest created wins). Instance() returns the
// stored one, or searches the loaded scenes for the first active T when it is missing; with none
// there it returns null and creates nothing. InstanceRaw() returns what is stored, without the
// search. Subclasses that override Awake call the base version first.
#pragma once

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/object.h"

namespace QuarnEngine::Core {

template <class T>
class Singleton : public platform::Component {
public:
    // The stored instance, else the first active T in the scenes (stored), else null.
    static T* Instance() {
        if (!_instance) _instance = platform::Engine::Current().FindObjectOfType<T>();
        return _instance.Get();
    }
    // The stored instance as it is (null when missing).
    static T* InstanceRaw() { return _instance.Get(); }

    void Awake() override { _instance = static_cast<T*>(this); }

protected:
    Singleton() = default;
    Singleton(const Singleton& other) = default;

private:
    static inline platform::Ref<T> _instance;
};

}  // namespace QuarnEngine::Core
