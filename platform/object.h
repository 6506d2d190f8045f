#pragma once
// Object: the base of every scene object (GameObject) and component, and Ref<T>, the weak reference
// to one.
//
// An object has a name, an instance id unique for the process, and a life token shared with every
// Ref<T> to it. Destroying is deferred: platform::Destroy marks the object and the engine removes it at
// the end of the frame (or after a delay in scaled time); from then on every Ref to it, and every Ref
// to an object of an unloaded scene, tests false while it is still held. A raw pointer to a destroyed
// object dangles; keep a Ref where an object may go away.
//
//     Ref<Dialog> dialog = someDialog;
//     platform::Destroy(&dialog->gameObject());
//     engine.Step(0.016);          // the end of the frame removes it
//     if (!dialog) { ... }         // tests as missing now

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace platform {

class GameObject;
class Component;

namespace internal {
// Shared between an object and the Refs to it; cleared when the object is removed.
struct LifeToken {
    bool alive = true;
};
}  // namespace internal

class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // A component shares its object's name.
    virtual const std::string& Name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    // Unique per process, never reused.
    std::uint64_t InstanceId() const { return instanceId_; }

    // Short name of the dynamic class ("HomeDialog").
    std::string TypeName() const;

    // True from an undelayed Destroy (or once its delay has run out) until the end of the frame removes it.
    bool IsDestroyPending() const { return destroyPending_; }

    // The token Refs share; internal to Ref.
    const std::shared_ptr<internal::LifeToken>& LifeToken() const { return life_; }

protected:
    explicit Object(std::string name);
    // Copy for cloning: the name is copied, identity (id, life token) is new.
    struct CloneTag {};
    Object(const Object& other, CloneTag);

private:
    friend class Engine;
    friend class GameObject;
    std::string name_;
    std::uint64_t instanceId_;
    std::shared_ptr<internal::LifeToken> life_;
    bool destroyPending_ = false;
};

// Weak reference to an Object (or subclass). Tests false once the object has been removed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), life_(object ? object->LifeToken() : nullptr) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : object_(other.Unchecked()), life_(other.Token()) {}

    explicit operator bool() const { return life_ && life_->alive; }
    // The object, or nullptr when it is missing.
    T* Get() const { return *this ? object_ : nullptr; }
    T* operator->() const {
        assert(*this && "Ref: the object is destroyed or missing; test the Ref before use");
        return object_;
    }
    T& operator*() const { return *operator->(); }
    void Reset() {
        object_ = nullptr;
        life_.reset();
    }

    // Same object (a missing Ref equals nullptr and any other missing Ref).
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

    // Raw access for conversions and clone remapping; may point to a removed object.
    T* Unchecked() const { return object_; }
    const std::shared_ptr<internal::LifeToken>& Token() const { return life_; }

private:
    T* object_ = nullptr;
    std::shared_ptr<internal::LifeToken> life_;
};

// True when the pointer is null or the object is removed or pending removal at the end of this frame.
bool IsMissingOrDestroyed(const Object* object);

// Removes the object at the end of the frame, or after `delaySeconds` of scaled time. A GameObject
// takes its components and children with it; a component goes alone (a Transform cannot be
// destroyed alone). A second Destroy of the same object keeps the earlier time. Null is ignored.
void Destroy(Object* object, float delaySeconds = 0.0f);

// Keeps a root object (and its subtree) alive across scene loads. A non-root object is refused with a
// warning: move it to the root first.
void DontDestroyOnLoad(GameObject* object);
void DontDestroyOnLoad(Component* component);

}  // namespace platform
