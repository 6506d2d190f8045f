#pragma once
// Ray: a half-line from an origin along a unit direction (pointer picking, line of sight).

#include "platform/math/vector3.h"

namespace platform {

struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::forward;  // always unit length (normalised on construction)

  Ray() = default;
  Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.normalized()) {}

  // Point at `distance` along the ray.
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
