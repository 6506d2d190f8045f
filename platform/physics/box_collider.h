#pragma once
// BoxCollider: a box of `size` around `center`, in the object's own space.

#include "platform/physics/collider.h"

namespace platform {

class BoxCollider final : public Collider {
 public:
  BoxCollider() = default;
  explicit BoxCollider(Vector3 size, Vector3 center = Vector3::zero) : size_(size), center_(center) {}

  Vector3 Size() const { return size_; }
  void SetSize(Vector3 size) {
    size_ = size;
    ShapeChanged();
  }
  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
  }

  Shape GetShape() const override { return Shape{Shape::Kind::Box, center_, size_, 0.0f}; }

 private:
  Vector3 size_{1.0f, 1.0f, 1.0f};
  Vector3 center_;
};

}  // namespace platform
