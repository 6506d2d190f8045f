/*
 * Creates, alters and tears down scene objects, leaving activation to the Engine. A new object
 * takes its transform as first component, passes into the active scene's list of roots, and only
 * then has its active state propagated. Attaching and activating follow the same order: the
 * object's own data changes first, the engine is called last.
 */
#include "platform/game_object.h"

#include "platform/engine.h"
#include "platform/hierarchy_version.h"
#include "platform/transform.h"

namespace platform {

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) : Object(std::move(name)) {
    // Taken before the move below, which leaves the unique_ptr null.
    transform_ = transform.get();
    transform_->gameObject_ = this;
    transform_->isTransform_ = true;
    components_.push_back(std::move(transform));
}

// Popping from the back fixes the destruction order instead of leaving it to the vector.
GameObject::~GameObject() {
    // Children first, then components from the last to the transform, so nothing outlives its parent.
    while (!children_.empty()) children_.pop_back();
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name) {
    auto transform = std::make_unique<Transform>();
    transform->cloner_ = &internal::CloneComponentAs<Transform>;
    return CreateIn(std::move(name), std::move(transform));
}

GameObject* GameObject::CreateIn(std::string name, std::unique_ptr<Transform> transform) {
    Engine& engine = Engine::Current();
    Scene& scene = engine.Scenes().ActiveScene();
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name), std::move(transform)));
    GameObject* object = owned.get();
    object->scene_ = &scene;
    BumpHierarchyVersion();
    scene.roots_.push_back(std::move(owned));
    // Marked before PropagateActive runs, since life-cycle calls of such an object must wait until
    // the build ends.
    if (engine.Constructing()) {
        object->constructing_ = true;
        engine.constructed_.push_back(object);
    }
    engine.PropagateActive(*object);
    return object;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    assert(!destroyed_ && "AddComponent on an object that is being destroyed");
    Component* raw = component.get();
    // Set before the engine hears of the component, because its GetComponent calls go through this
    // pointer.
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    const HierarchyChange change;
    Engine::Current().Attached(*raw);
    return raw;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const HierarchyChange change;
    Engine::Current().PropagateActive(*this);
}

void GameObject::SetTag(std::string tag) {
    // An unchanged tag leaves the hierarchy version alone.
    if (tag_ == tag) return;
    tag_ = std::move(tag);
    BumpHierarchyVersion();
}

}  // namespace platform
