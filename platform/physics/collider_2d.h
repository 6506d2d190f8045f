#pragma once
// Collider2D: the base of the 2D colliders (BoxCollider2D, CircleCollider2D) in the x-y plane of
// the object's transform, solid or a trigger, on the object's layer.
//
// The 2D world (physics_world_2d.h) keeps one body per object with 2D colliders or a Rigidbody2D:
// static when there is no Rigidbody2D, following the transform's x, y and its rotation about z.
// Shapes scale with the transform's lossy scale (a circle by the larger of x and y).
//
//     std::vector<RaycastHit2D> hits = collider->Cast({0, -1}, 2.0f);   // at most 10 hits

#include <vector>

#include "platform/component.h"
#include "platform/math/vector2.h"
#include "platform/physics/raycast_hit_2d.h"

namespace platform {

class Rigidbody2D;

class Collider2D : public Component {
 public:
  struct Shape {
    enum class Kind { Box, Circle } kind = Kind::Box;
    Vector2 offset;
    Vector2 size{1.0f, 1.0f};  // box
    float radius = 0.5f;       // circle
  };

  ~Collider2D() override;

  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  Rigidbody2D* AttachedRigidbody() const;
  virtual Shape GetShape() const = 0;

  // Sweeps this collider's shape from where it stands along `direction` for `distance` and reports
  // the colliders it would meet, nearest first, at most `maxHits`: those on layers that this
  // collider's layer collides with, not on this collider's own object, triggers included when
  // Physics2D::QueriesHitTriggers(); colliders it overlaps at the start come first, at distance 0.
  std::vector<RaycastHit2D> Cast(Vector2 direction, float distance, int maxHits = 10) const;
  // Whether the world point lies in this collider's shape.
  bool OverlapPoint(Vector2 point) const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Collider2D() = default;
  Collider2D(const Collider2D& other) : Component(other), isTrigger_(other.isTrigger_) {}
  void ShapeChanged();

 private:
  bool isTrigger_ = false;
};

}  // namespace platform
