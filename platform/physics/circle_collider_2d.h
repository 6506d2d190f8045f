#pragma once
// CircleCollider2D: a circle of `radius` around `offset`, in the object's own x-y plane.

#include "platform/physics/collider_2d.h"

namespace platform {

class CircleCollider2D final : public Collider2D {
 public:
  CircleCollider2D() = default;
  explicit CircleCollider2D(float radius, Vector2 offset = Vector2::zero) : radius_(radius), offset_(offset) {}
  float Radius() const { return radius_; }
  void SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
  }
  Vector2 Offset() const { return offset_; }
  void SetOffset(Vector2 offset) {
    offset_ = offset;
    ShapeChanged();
  }
  Shape GetShape() const override { return Shape{Shape::Kind::Circle, offset_, {}, radius_}; }

 private:
  float radius_ = 0.5f;
  Vector2 offset_;
};

}  // namespace platform
