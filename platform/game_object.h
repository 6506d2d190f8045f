#ifndef PLATFORM_GAME_OBJECT_H
#define PLATFORM_GAME_OBJECT_H
// GameObject: a scene object: name, tag, layer, an active flag, a Transform (always its first
// component), other components, a parent and ordered children.
//
// Objects live in a scene: GameObject::Create makes a root of the active scene; SetParent (on the
// Transform) moves it under another object, and into that object's scene. A parent owns its children
// and components; platform::Destroy removes an object with its subtree at the end of the frame.
//
// Activation: ActiveSelf is the object's own flag, ActiveInHierarchy also needs every ancestor active.
// Changing either walks the subtree and runs Awake/OnEnable or OnDisable (see component.h for the life
// cycle). Deactivating stops every routine of the object's components. The walk takes a snapshot of
// each child list, so re-parenting or creating objects from inside OnEnable/OnDisable is safe; objects
// added during the walk get their own activation when they are added.
//
// Queries by type count subclasses (GetComponent<Dialog> finds a HomeDialog). Queries "InChildren"
// include the object itself and search depth first, in child order; without includeInactive they skip
// objects that are not active in the hierarchy.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/component_cast.h"
#include "platform/object.h"

namespace platform {

class Transform;
class Scene;

class GameObject final : public Object {
public:
    ~GameObject() override;

    // A new active root object in the active scene of the current engine.
    static GameObject* Create(std::string name = "GameObject");
    // The same with a subclass of Transform as its transform (a UI rectangle, for instance).
    template <class TTransform>
        requires std::is_base_of_v<Transform, TTransform>
    static GameObject* CreateWith(std::string name);

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }

    Transform& GetTransform() const { return *transform_; }
    Transform& transform() const { return *transform_; }
    // The scene this object belongs to (its root's scene).
    Scene& GetScene() const { return *scene_; }

    // Adds a new component built from `args`. On an object active in the hierarchy Awake and OnEnable
    // run at once (or when the surrounding build ends, see Engine::ConstructionScope).
    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors; without includeInactive only objects active in the
    // hierarchy count.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    std::size_t ComponentCount() const { return components_.size(); }
    Component& ComponentAt(std::size_t index) const { return *components_[index]; }

    // Parent and children; the Transform offers the same with transforms.
    GameObject* Parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    GameObject& ChildAt(std::size_t index) const { return *children_[index]; }

private:
    friend class Engine;
    friend class Transform;
    friend class Scene;
    friend class SceneManager;

    GameObject(std::string name, std::unique_ptr<Transform> transform);
    static GameObject* CreateIn(std::string name, std::unique_ptr<Transform> transform);
    Component* Attach(std::unique_ptr<Component> component);

    template <class T>
    static void Collect(const GameObject& object, bool includeInactive, std::vector<T*>& out);
    template <class T>
    static T* FindInSubtree(const GameObject& object, bool includeInactive);

    std::vector<std::unique_ptr<Component>> components_;  // [0] is the transform
    std::vector<std::unique_ptr<GameObject>> children_;
    Transform* transform_ = nullptr;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;     // being torn down: no more life-cycle calls, no re-parenting
    bool constructing_ = false;  // built inside a construction scope: life-cycle calls wait for its end
};

// ---- inline templates ----

namespace internal {
template <class T>
Component* CloneComponentAs(const Component& original) {
    return new T(static_cast<const T&>(original));
}
}  // namespace internal

template <class TTransform>
    requires std::is_base_of_v<Transform, TTransform>
GameObject* GameObject::CreateWith(std::string name) {
    auto transform = std::make_unique<TTransform>();
    transform->cloner_ = &internal::CloneComponentAs<TTransform>;
    return CreateIn(std::move(name), std::move(transform));
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent: T must derive from platform::Component");
    static_assert(!std::is_base_of_v<Transform, T>,
                  "AddComponent: an object has exactly one Transform; use GameObject::CreateWith<T>");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    if constexpr (std::is_copy_constructible_v<T>) component->cloner_ = &internal::CloneComponentAs<T>;
    Attach(std::move(component));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = ComponentCast<T>(c.get()); t) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = ComponentCast<T>(c.get()); t) out.push_back(t);
    return out;
}

template <class T>
void GameObject::Collect(const GameObject& object, bool includeInactive, std::vector<T*>& out) {
    if (!includeInactive && !object.activeInHierarchy_) return;
    for (const auto& c : object.components_)
        if (auto* t = ComponentCast<T>(c.get()); t) out.push_back(t);
    for (const auto& child : object.children_) Collect(*child, includeInactive, out);
}

template <class T>
T* GameObject::FindInSubtree(const GameObject& object, bool includeInactive) {
    if (!includeInactive && !object.activeInHierarchy_) return nullptr;
    if (T* found = object.GetComponent<T>()) return found;
    for (const auto& child : object.children_)
        if (T* found = FindInSubtree<T>(*child, includeInactive)) return found;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    return FindInSubtree<T>(*this, includeInactive);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    Collect(*this, includeInactive, out);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!includeInactive && !o->activeInHierarchy_) continue;
        if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace platform

#endif  // PLATFORM_GAME_OBJECT_H
