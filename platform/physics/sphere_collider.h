#pragma once
// SphereCollider: a ball of `radius` around `center`, in the object's own space (scaled by the
// largest axis of the transform's scale).

#include "platform/physics/collider.h"

namespace platform {

class SphereCollider final : public Collider {
 public:
  SphereCollider() = default;
  explicit SphereCollider(float radius, Vector3 center = Vector3::zero) : radius_(radius), center_(center) {}

  float Radius() const { return radius_; }
  void SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
  }
  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
  }

  Shape GetShape() const override { return Shape{Shape::Kind::Sphere, center_, {}, radius_}; }

 private:
  float radius_ = 0.5f;
  Vector3 center_;
};

}  // namespace platform
