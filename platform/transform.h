#pragma once
// Transform: the position, rotation and scale of a GameObject and its place in the hierarchy. Every
// object has exactly one, as its first component (a subclass such as a UI rectangle can take its
// place, see GameObject::CreateWith).
//
// Local values are relative to the parent; world values are computed from the parent chain when asked
// (nothing is cached, so they are always current). Rotations are quaternions; Euler angles are in
// degrees with the convention of Quaternion::Euler. Lossy scale treats the parent chain as unrotated
// scale factors, as an approximation for skewed chains.
//
// Re-parenting moves the object (with its subtree) under the new parent, last among its children, and
// into the parent's scene; SetParent(nullptr) makes it a root of the active scene. With
// worldPositionStays the world pose is kept (local values change), otherwise the local values are kept.
// An object cannot become a child of itself or of its own descendant (refused with an assert).

#include <memory>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace platform {

class Scene;

enum class Space { Self, World };

class Transform : public Component {
public:
    Transform();
    ~Transform() override;

    // ---- hierarchy ----
    Transform* Parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t ChildCount() const;
    Transform& GetChild(std::size_t index) const;
    // Index among the parent's children (or among the scene's roots).
    std::size_t GetSiblingIndex() const;
    // Moves within the sibling list; an index past the end means last.
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // The topmost ancestor (itself for a root).
    Transform& Root() const;
    // True when `ancestor` is this transform or one of its ancestors.
    bool IsChildOf(const Transform& ancestor) const;
    // Descendant by a "/"-separated path of child names ("Panel/Close"); nullptr when none matches.
    Transform* Find(std::string_view path) const;

    // ---- local pose ----
    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) { localPosition_ = position; }
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation) { localRotation_ = rotation; }
    Vector3 LocalEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::Euler(degrees); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }

    // ---- world pose ----
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 LossyScale() const;

    // World axes of the object.
    Vector3 Right() const { return Rotation() * Vector3::right; }
    Vector3 Up() const { return Rotation() * Vector3::up; }
    Vector3 Forward() const { return Rotation() * Vector3::forward; }

    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().inverse(); }

    // Local point -> world point (position, rotation and scale) and back.
    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    // Directions: rotation only.
    Vector3 TransformDirection(Vector3 localDirection) const { return Rotation() * localDirection; }
    Vector3 InverseTransformDirection(Vector3 worldDirection) const;
    // Vectors: rotation and scale, no translation.
    Vector3 TransformVector(Vector3 localVector) const;
    Vector3 InverseTransformVector(Vector3 worldVector) const;

    // Moves by `delta`, given in local axes (Self) or world axes (World).
    void Translate(Vector3 delta, Space relativeTo = Space::Self);
    // Rotates by Euler angles in degrees about the local axes (Self) or the world axes (World).
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    // Turns the forward axis toward a world point.
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up);

    // Copies the local pose only (for cloning); the copy has no object yet.
    Transform(const Transform& other) = default;

protected:
    // Around every move to a new parent (SetParent), for transforms whose extent depends on their
    // parent's: the old extent is taken before, the children are placed again after.
    virtual void BeforeParentChange() {}
    virtual void AfterParentChange() {}
    // After a copy made by Instantiate is placed: its copied children were laid out in the
    // extent of `original`, so they are placed again from that extent, not from the copy's own
    // while it was being assembled.
    virtual void AfterCopyPlaced(const Transform& original) { (void)original; }

private:
    friend class Engine;
    // SetParent's move; `notify` false skips Before/AfterParentChange (a copy being assembled).
    void Reparent(Transform* parent, bool worldPositionStays, bool notify);
    // The list that owns `object`: its parent's children or its scene's roots.
    static std::vector<std::unique_ptr<GameObject>>& OwnerList(GameObject& object);
    static void SetSceneOfSubtree(GameObject& object, Scene* scene);

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3(1.0f, 1.0f, 1.0f);
};

}  // namespace platform
