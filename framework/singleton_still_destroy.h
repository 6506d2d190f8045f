// SingletonStillDestroy<T>: a scene component that registers itself as the instance when it is
// created and clears the instance when it is destroyed.
//
// The latest created instance wins (a later one replaces an earlier one), and destroying any
// instance clears the stored one, whichever it is. Instance() returns what is stored (null when
// nothing is, or the stored one is gone). Subclasses that override Awake or OnDestroy call the
// base version first.
#pragma once

#include "platform/component.h"
#include "platform/object.h"

template <class T>
class SingletonStillDestroy : public platform::Component {
public:
    // The stored instance, or null.
    static T* Instance() { return _instance.Get(); }

    void Awake() override { _instance = static_cast<T*>(this); }
    void OnDestroy() override { _instance.Reset(); }

protected:
    SingletonStillDestroy() = default;
    SingletonStillDestroy(const SingletonStillDestroy& other) = default;

private:
    static inline platform::Ref<T> _instance;
};
