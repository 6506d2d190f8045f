#pragma once
// RaycastHit: where a ray cast met a collider.

#include "platform/math/vector3.h"

namespace platform {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;  // from the ray's origin

  Rigidbody* rigidbody() const;  // the collider's attached body, or nullptr
  Transform* transform() const;  // the collider's transform
};

// Whether ray casts and overlap queries report trigger colliders.
enum class QueryTriggers { Ignore, Collide };

}  // namespace platform
