#pragma once
// Templates: object templates shipped with the game, found by resource path ("Dialog/HomeDialog")
// or asset address, and cloning of live objects.
//
//     engine.Templates().Register("Dialog/HomeDialog", [] {
//         GameObject* root = GameObject::Create("HomeDialog");
//         auto* dialog = root->AddComponent<HomeDialog>();
//         dialog->closeButton = ...;           // wire the references the behaviour receives
//         return root;
//     });
//     GameObject* dialog = engine.Templates().Instantiate("Dialog/HomeDialog", canvas);
//     GameObject* copy = platform::Instantiate(*dialog);                // deep clone
//     engine.Templates().InstantiateAsync("Battle/Board", parent, [](GameObject* board) { ... });
//
// A builder creates a fresh hierarchy and returns its root (nullptr when it cannot: the instantiate
// then fails). Instantiation runs the builder inside a construction scope: Awake/OnEnable of the new
// objects run after the builder has returned and the root has been placed under its parent (keeping
// its local pose), so behaviours see every wired reference in Awake.
//
// Cloning (platform::Instantiate) copies the object with its hierarchy: every component through its
// copy constructor, activity, tag, layer and local poses; the root is named "<name>(Clone)" and placed
// under `parent` with the original's local pose, or without a parent as a root of the active scene at
// the original's world position and rotation. References inside the copied hierarchy are
// remapped to the copy by each component's RemapReferences. A component that is not copyable is a
// programming fault (assert naming the type).
//
// Asynchronous instantiation completes on a later frame (at the frame's start step) and tells the
// caller either way: the callback gets the new root, or nullptr when the address is unknown or the
// builder failed (the operation then reports Failed with the reason). ReleaseInstance destroys an
// object made that way.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/async_operation.h"
#include "platform/object.h"

namespace platform {

class Engine;
class GameObject;
class Transform;

class Templates {
public:
    using Builder = std::function<GameObject*()>;

    explicit Templates(Engine& engine) : engine_(engine) {}

    // Registers (or replaces) the template at `path`.
    void Register(std::string path, Builder builder);
    bool Has(std::string_view path) const;

    // A new instance of the template, placed under `parent` (or a root of the active scene); nullptr
    // when the path is unknown or the builder failed.
    GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
    // The same, returning the root's component of type T (nullptr, after destroying the instance,
    // when the root has none).
    template <class T>
    T* Instantiate(std::string_view path, Transform* parent = nullptr);

    // Instantiates `address` on a later frame and calls `done` with the root, or with nullptr when it
    // cannot. The operation can be waited on by a routine.
    AsyncOperation InstantiateAsync(std::string address, Transform* parent,
                                    std::function<void(GameObject*)> done);
    // Destroys an object made by InstantiateAsync; false (and nothing done) for any other object.
    bool ReleaseInstance(GameObject* instance);

private:
    friend class Engine;
    struct PendingLoad {
        std::string address;
        Ref<Transform> parent;
        bool hadParent;
        std::function<void(GameObject*)> done;
        AsyncOperation operation;
        std::uint64_t requestFrame;
    };
    void AdvanceAsyncLoads();  // frame start
    GameObject* Build(std::string_view path, Transform* parent, std::string* error);

    Engine& engine_;
    std::unordered_map<std::string, Builder> builders_;
    std::vector<PendingLoad> pending_;
    std::vector<Ref<GameObject>> asyncInstances_;
};

// Deep clone of a live object and its hierarchy; see above.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
// Clones the object of `original` and returns the clone's matching component.
template <class T>
T* Instantiate(const T& original, Transform* parent = nullptr);

}  // namespace platform

#include "platform/game_object.h"

namespace platform {

template <class T>
T* Templates::Instantiate(std::string_view path, Transform* parent) {
    GameObject* root = Instantiate(path, parent);
    if (!root) return nullptr;
    T* found = root->GetComponent<T>();
    if (!found) Destroy(root);
    return found;
}

namespace internal {
// Index path of a component inside the cloned hierarchy, used to find its copy.
Component* FindCloneOf(const Component& original, const GameObject& originalRoot, GameObject& cloneRoot);
}  // namespace internal

template <class T>
T* Instantiate(const T& original, Transform* parent) {
    static_assert(std::is_base_of_v<Component, T>, "Instantiate<T>: T must be a component");
    GameObject* clone = Instantiate(original.gameObject(), parent);
    return dynamic_cast<T*>(internal::FindCloneOf(original, original.gameObject(), *clone));
}

}  // namespace platform
