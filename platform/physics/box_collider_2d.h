#pragma once
// BoxCollider2D: a rectangle of `size` around `offset`, in the object's own x-y plane.

#include "platform/physics/collider_2d.h"

namespace platform {

class BoxCollider2D final : public Collider2D {
 public:
  BoxCollider2D() = default;
  explicit BoxCollider2D(Vector2 size, Vector2 offset = Vector2::zero) : size_(size), offset_(offset) {}
  Vector2 Size() const { return size_; }
  void SetSize(Vector2 size) {
    size_ = size;
    ShapeChanged();
  }
  Vector2 Offset() const { return offset_; }
  void SetOffset(Vector2 offset) {
    offset_ = offset;
    ShapeChanged();
  }
  Shape GetShape() const override { return Shape{Shape::Kind::Box, offset_, size_, 0.0f}; }

 private:
  Vector2 size_{1.0f, 1.0f};
  Vector2 offset_;
};

}  // namespace platform
