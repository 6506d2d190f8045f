/*
 * Builds object hierarchies from registered builder functions, at once or on a later frame, and
 * clones existing hierarchies. Build is the shared path: Instantiate calls it directly, while
 * InstantiateAsync queues a request that AdvanceAsyncLoads builds once the frame count has moved
 * on, remembering the result so that ReleaseInstance can destroy it. Cloning copies the whole tree
 * first, recording originals and their copies in a map, and only then redirects references, so a
 * link may point at an object copied later. Building and cloning both place the new root before
 * their ConstructionScope ends.
 */
#include "platform/templates.h"

#include <algorithm>
#include <cassert>

#include "platform/engine.h"
#include "platform/internal/engine_entries.h"
#include "platform/log.h"
#include "platform/transform.h"

namespace platform {

// Registering a path again replaces its earlier builder.
void Templates::Register(std::string path, Builder builder) { builders_[std::move(path)] = std::move(builder); }

bool Templates::Has(std::string_view path) const { return builders_.find(std::string(path)) != builders_.end(); }

// Returns null on failure with the reason in `error`, which must not be null; on success `error`
// is left alone.
GameObject* Templates::Build(std::string_view path, Transform* parent, std::string* error) {
    auto it = builders_.find(std::string(path));
    // Calling an empty std::function would throw, so a path registered with one is reported like a
    // missing path.
    if (it == builders_.end() || !it->second) {
        *error = "no template at '" + std::string(path) + "'";
        return nullptr;
    }
    GameObject* root = nullptr;
    {
        Engine::ConstructionScope scope(engine_);
        try {
            root = it->second();
        } catch (const std::exception& e) {
            *error = "the template '" + std::string(path) + "' failed: " + e.what();
            return nullptr;
        }
        if (!root) {
            *error = "the template '" + std::string(path) + "' could not be built";
            return nullptr;
        }
        if (parent) root->GetTransform().SetParent(parent, false);
    }
    return root;
}

GameObject* Templates::Instantiate(std::string_view path, Transform* parent) {
    std::string error;
    GameObject* root = Build(path, parent, &error);
    if (!root) Log::Warning("Instantiate: " + error);
    return root;
}

AsyncOperation Templates::InstantiateAsync(std::string address, Transform* parent,
                                           std::function<void(GameObject*)> done) {
    AsyncOperation op = AsyncOperation::Create();
    // The parent may be destroyed while the request waits, which leaves the Ref null. The separate
    // flag tells that case from a request made without a parent, which builds a root object.
    pending_.push_back({std::move(address), Ref<Transform>(parent), parent != nullptr, std::move(done), op,
                        engine_.Time().FrameCount()});
    return op;
}

void Templates::AdvanceAsyncLoads() {
    if (pending_.empty()) return;
    // Requests made during this pass (by a completion callback) finish next frame.
    std::vector<PendingLoad> batch;
    const std::uint64_t frame = engine_.Time().FrameCount();
    // A request made in frame 10 stays queued while the count is 10 and is taken at 11. The stable
    // partition keeps requests in the order they were made. The batch leaves pending_ before
    // anything is built, so a callback can queue more without disturbing the loop.
    auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                       [&](const PendingLoad& p) { return p.requestFrame >= frame; });
    batch.assign(std::make_move_iterator(split), std::make_move_iterator(pending_.end()));
    pending_.erase(split, pending_.end());
    for (PendingLoad& load : batch) {
        std::string error;
        GameObject* root = nullptr;
        if (load.hadParent && !load.parent) {
            error = "the parent for '" + load.address + "' was destroyed before the load finished";
        } else {
            root = Build(load.address, load.parent.Get(), &error);
        }
        if (root) {
            // Recorded before the operation completes and the callback runs, so either may already
            // release the instance.
            asyncInstances_.emplace_back(root);
            load.operation.Complete();
        } else {
            Log::Warning("InstantiateAsync: " + error);
            load.operation.Fail(error);
        }
        // The callback also runs after a failure, with a null object.
        if (load.done) load.done(root);
    }
}

bool Templates::ReleaseInstance(GameObject* instance) {
    if (!instance) return false;
    // Entries whose object was destroyed some other way are dropped here, which keeps the list
    // from holding on to them.
    std::erase_if(asyncInstances_, [](const Ref<GameObject>& r) { return !r; });
    auto it = std::find_if(asyncInstances_.begin(), asyncInstances_.end(),
                           [&](const Ref<GameObject>& r) { return r.Get() == instance; });
    // Objects that did not come from InstantiateAsync, or were already released, are refused and
    // left alone.
    if (it == asyncInstances_.end()) return false;
    asyncInstances_.erase(it);
    Destroy(instance);
    return true;
}

// ---- cloning ----

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    return Engine::Current().Clone(original, parent);
}

GameObject* Engine::Clone(const GameObject& original, Transform* parent) {
    GameObject* copy = nullptr;
    {
        ConstructionScope scope(*this);
        CloneMap map;
        std::vector<Component*> copies;
        copy = CloneTree(original, map, copies);
        copy->SetName(original.Name() + "(Clone)");
        // References into the copied hierarchy now point into the copy.
        for (Component* c : copies) internal::Guarded("RemapReferences", [&] { c->RemapReferences(map); });
        if (parent) {
            copy->GetTransform().Reparent(parent, false, /*notify=*/false);
        } else {
            // A root copy stands where the original stands in the world.
            copy->GetTransform().SetPosition(original.GetTransform().Position());
            copy->GetTransform().SetRotation(original.GetTransform().Rotation());
        }
        // Runs after the copy has its parent or world pose, because the Reparent calls made while
        // cloning pass notify as false.
        copy->GetTransform().AfterCopyPlaced(original.GetTransform());
    }
    return copy;
}

// Copies one object, then its children recursively, adding to the same `map` and `copies`
// throughout. References in the copies still point at the originals until Clone remaps them.
GameObject* Engine::CloneTree(const GameObject& original, CloneMap& map, std::vector<Component*>& copies) {
    const Transform& sourceTransform = original.GetTransform();
    assert(sourceTransform.cloner_ && "Instantiate: the transform type cannot be copied");
    std::unique_ptr<Transform> transform(static_cast<Transform*>(sourceTransform.cloner_(sourceTransform)));
    transform->cloner_ = sourceTransform.cloner_;  // a copy can be copied again
    GameObject* copy = GameObject::CreateIn(original.Name(), std::move(transform));
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    copy->SetActive(original.activeSelf_);
    // The object, its transform and its other components are mapped separately, since a reference
    // may be to any of them.
    map.Add(&original, copy);
    map.Add(&sourceTransform, &copy->GetTransform());
    copies.push_back(&copy->GetTransform());
    // Starts at 1 because the transform, already copied above, takes slot 0.
    for (std::size_t i = 1; i < original.components_.size(); ++i) {
        const Component& source = *original.components_[i];
        if (!source.cloner_) {
            assert(false && "Instantiate: a component is not copyable; give it a copy constructor");
            Log::Error("Instantiate: " + source.TypeName() + " on '" + original.Name() +
                       "' is not copyable and was left out of the clone");
            continue;
        }
        Component* c = copy->Attach(std::unique_ptr<Component>(source.cloner_(source)));
        c->cloner_ = source.cloner_;
        map.Add(&source, c);
        copies.push_back(c);
    }
    for (const auto& child : original.children_) {
        GameObject* childCopy = CloneTree(*child, map, copies);
        // The copied local poses already fit the original's extents: nothing moves yet.
        childCopy->GetTransform().Reparent(&copy->GetTransform(), false, /*notify=*/false);
    }
    return copy;
}

namespace internal {

// Finds the counterpart by position, so both trees must have the same child and component order.
// `original` must belong to the tree under `originalRoot`, since the walk upwards stops only
// there.
Component* FindCloneOf(const Component& original, const GameObject& originalRoot, GameObject& cloneRoot) {
    // Path of child indices from the root down to the original's object, then its component index.
    std::vector<std::size_t> path;
    for (const GameObject* o = &original.gameObject(); o != &originalRoot; o = o->Parent()) {
        const GameObject* parent = o->Parent();
        for (std::size_t i = 0; i < parent->ChildCount(); ++i)
            if (&parent->ChildAt(i) == o) path.push_back(i);
    }
    GameObject* at = &cloneRoot;
    // The path was gathered from the bottom up, so it is read backwards: for the second child of
    // the root's first child it holds 1, 0 and is followed as ChildAt(0), then ChildAt(1).
    for (auto it = path.rbegin(); it != path.rend(); ++it) at = &at->ChildAt(*it);
    const GameObject& source = original.gameObject();
    std::size_t index = 0;
    while (index < source.ComponentCount() && &source.ComponentAt(index) != &original) ++index;
    return index < at->ComponentCount() ? &at->ComponentAt(index) : nullptr;
}

}  // namespace internal

}  // namespace platform
