/*
 * Moves objects within the hierarchy and converts between local and world space. Each object is
 * owned by a unique_ptr in its parent's child list or its scene's root list, and Reparent and
 * SetSiblingIndex move that pointer. Local position, rotation and scale are what is stored; world
 * values are computed on each call by walking up the parents, so cost grows with depth and nothing
 * needs refreshing when a parent moves.
 */
#include "platform/transform.h"

#include <algorithm>
#include <cassert>

#include "platform/engine.h"
#include "platform/hierarchy_version.h"
#include "platform/game_object.h"
#include "platform/log.h"

namespace platform {

Transform::Transform() = default;
Transform::~Transform() = default;

Transform* Transform::Parent() const {
    GameObject* parent = gameObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

std::size_t Transform::ChildCount() const { return gameObject().ChildCount(); }

Transform& Transform::GetChild(std::size_t index) const {
    assert(index < ChildCount() && "Transform::GetChild: index out of range");
    return gameObject().ChildAt(index).GetTransform();
}

Transform& Transform::Root() const {
    const Transform* t = this;
    while (Transform* p = t->Parent()) t = p;
    return const_cast<Transform&>(*t);
}

// The walk starts at this transform, so an object counts as its own child; Reparent relies on that
// to refuse an object as its own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->Parent())
        if (t == &ancestor) return true;
    return false;
}

// Takes the first child of a matching name at each level and never goes back: if two children are
// called "A" and just the second has a "B", "A/B" gives nullptr. An empty path gives this
// transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (std::size_t i = 0; i < at->ChildCount() && !next; ++i)
            if (at->GetChild(i).Name() == name) next = &at->GetChild(i);
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) { Reparent(parent, worldPositionStays, true); }

// With `notify` false both parent-change hooks are skipped, but activity is still propagated at
// the end.
void Transform::Reparent(Transform* parent, bool worldPositionStays, bool notify) {
    GameObject& object = gameObject();
    // The same parent is a no-op, so the object also keeps its place among its siblings.
    if (parent == Parent()) return;
    // Such a move would make the object own itself through its children and cut the subtree off
    // from the scene. Builds without asserts log the error and leave the hierarchy as it was.
    if (parent && parent->IsChildOf(*this)) {
        assert(false && "SetParent: an object cannot become a child of itself or of its own descendant");
        Log::Error("SetParent refused: '" + object.Name() + "' cannot go under its own descendant");
        return;
    }
    if (object.destroyed_ || (parent && parent->gameObject().destroyed_)) {
        Log::Warning("SetParent ignored: '" + object.Name() + "' or its new parent is being destroyed");
        return;
    }
    // The world pose must be read before the links change, because these getters walk up through
    // Parent().
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();
    if (notify) BeforeParentChange();
    const HierarchyChange change;

    // OwnerList follows parent_ and scene_, so the old list has to be fetched before either is
    // changed.
    auto& from = OwnerList(object);
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == &object; });
    assert(it != from.end());
    // Ownership is taken out before the erase; erasing a pointer that still owned the object would
    // destroy it.
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);

    if (parent) {
        GameObject& newParent = parent->gameObject();
        object.parent_ = &newParent;
        newParent.children_.push_back(std::move(owned));
        // Every descendant holds its own scene pointer, so the whole subtree is updated. A later
        // move to the root uses it to pick the root list.
        SetSceneOfSubtree(object, newParent.scene_);
    } else {
        // A root stays in the scene it belongs to (a kept object's child becomes a kept root).
        object.parent_ = nullptr;
        object.scene_->roots_.push_back(std::move(owned));
    }

    // The setters convert against the new parent, which is already linked. Without this step the
    // local values stay and the object moves to wherever they put it under the new parent.
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1.0f, 1.0f, 1.0f);
        // A world scale of 2 under a parent scale of 4 gives a local 0.5. A zero parent scale
        // cannot be divided out, so the world value is then kept as the local one.
        auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ = Vector3(divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                              divide(worldScale.z, parentScale.z));
    }
    if (notify) AfterParentChange();
    Engine::Current().PropagateActive(object);
}

std::size_t Transform::GetSiblingIndex() const {
    GameObject& object = gameObject();
    auto& list = OwnerList(object);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &object) return i;
    return 0;
}

void Transform::SetSiblingIndex(std::size_t index) {
    GameObject& object = gameObject();
    auto& list = OwnerList(object);
    const std::size_t from = GetSiblingIndex();
    // The list holds at least this object, so size() - 1 cannot wrap around.
    index = std::min(index, list.size() - 1);
    if (from == index) return;
    BumpHierarchyVersion();
    std::unique_ptr<GameObject> owned = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    // The index counts positions after the removal: moving A to 2 in A, B, C, D gives B, C, A, D.
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(OwnerList(gameObject()).size() - 1); }

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    localPosition_ = parent ? parent->InverseTransformPoint(position) : position;
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = Parent();
    // World rotation is parent * local, so the parent's inverse goes on the left.
    localRotation_ = parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation;
}

// Multiplies scales axis by axis and leaves out the rotations between levels, which
// LocalToWorldMatrix does take into account.
Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    if (!parent) return localScale_;
    const Vector3 p = parent->LossyScale();
    return Vector3(p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z);
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    const Transform* parent = Parent();
    return parent ? parent->LocalToWorldMatrix() * local : local;
}

// Scales, rotates, then moves, and hands the result up to the parent. With scale 2, position (1,
// 0, 0) and no rotation, (3, 0, 0) becomes (7, 0, 0) in the parent's space.
Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    const Vector3 scaled(localPoint.x * localScale_.x, localPoint.y * localScale_.y, localPoint.z * localScale_.z);
    const Vector3 inParent = localRotation_ * scaled + localPosition_;
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse: the ancestors first, then position, rotation and scale of this
// level.
Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    const Transform* parent = Parent();
    const Vector3 inParent = parent ? parent->InverseTransformPoint(worldPoint) : worldPoint;
    const Vector3 unrotated = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
    // An axis of zero scale has no inverse; its coordinate becomes 0 rather than infinity.
    auto divide = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return Vector3(divide(unrotated.x, localScale_.x), divide(unrotated.y, localScale_.y),
                   divide(unrotated.z, localScale_.z));
}

// Applies rotation alone, so the length of the direction is kept whatever the scale.
Vector3 Transform::InverseTransformDirection(Vector3 worldDirection) const {
    return Quaternion::Inverse(Rotation()) * worldDirection;
}

Vector3 Transform::TransformVector(Vector3 localVector) const {
    // Subtracting the transformed origin cancels the positions and leaves rotation and scale.
    return TransformPoint(localVector) - TransformPoint(Vector3());
}

Vector3 Transform::InverseTransformVector(Vector3 worldVector) const {
    return InverseTransformPoint(worldVector) - InverseTransformPoint(Vector3());
}

void Transform::Translate(Vector3 delta, Space relativeTo) {
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    // The world case goes through SetRotation to become local again.
    if (relativeTo == Space::Self)
        localRotation_ = localRotation_ * turn;
    else
        SetRotation(turn * Rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    const Vector3 forward = worldPosition - Position();
    // A target at the object's own position gives no direction, so the rotation is left alone.
    if (forward.sqrMagnitude() > 0.0f) SetRotation(Quaternion::LookRotation(forward, worldUp));
}

// Returns the owning vector itself, not a copy, so callers can move the object out of it. An
// object without a parent must have a scene.
std::vector<std::unique_ptr<GameObject>>& Transform::OwnerList(GameObject& object) {
    if (GameObject* parent = object.parent_) return parent->children_;
    return object.scene_->roots_;
}

void Transform::SetSceneOfSubtree(GameObject& object, Scene* scene) {
    object.scene_ = scene;
    for (auto& child : object.children_) SetSceneOfSubtree(*child, scene);
}

}  // namespace platform
