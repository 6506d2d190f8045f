#pragma once
// RaycastHit2D: where a 2D ray or shape cast met a 2D collider.

#include "platform/math/vector2.h"

namespace platform {

class Collider2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;     // the contact point
  Vector2 normal;    // the surface normal at the contact, away from the hit collider
  float distance = 0.0f;  // along the cast
  float fraction = 0.0f;  // distance over the cast's length
  Vector2 centroid;  // where the cast shape's centre is at the contact (the point for a ray)

  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace platform
