#pragma once
// Collider: the base of the 3D colliders (BoxCollider, SphereCollider): a shape on the object,
// solid or a trigger, on the object's layer, found by ray casts and overlap queries (physics.h).
//
// A collider without a Rigidbody on its object is static: it follows its transform wherever code
// moves it. With a Rigidbody on the same object it is that body's shape (one collider per body; a
// second collider there stays static). Shapes scale with the transform's lossy scale. A trigger
// collider takes part in no collision; it reports overlaps (trigger_receiver.h).

#include "platform/component.h"
#include "platform/math/bounds.h"
#include "platform/math/vector3.h"

namespace platform {

class Rigidbody;

class Collider : public Component {
 public:
  struct Shape {
    enum class Kind { Box, Sphere } kind = Kind::Box;
    Vector3 center;
    Vector3 size{1.0f, 1.0f, 1.0f};  // box
    float radius = 0.5f;             // sphere
  };

  ~Collider() override;

  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  // The Rigidbody on the same object (the body this collider moves with), or nullptr.
  Rigidbody* AttachedRigidbody() const;
  // The world-space box around the shape.
  Bounds GetBounds() const;
  // The shape in the collider's own space (before the transform's scale).
  virtual Shape GetShape() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Collider() = default;
  // Copies take the settings, not the place in the physics world.
  Collider(const Collider& other) : Component(other), isTrigger_(other.isTrigger_) {}
  // Derived colliders call this when their shape changes.
  void ShapeChanged();

 private:
  bool isTrigger_ = false;
};

}  // namespace platform
