#pragma once
// Physics: 3D queries and settings of the current engine's physics world (physics_world.h).
//
//     RaycastHit hit;
//     Ray ray = Camera::Main()->ScreenPointToRay(Input::MousePosition());
//     if (Physics::Raycast(ray, &hit, Mathf::Infinity, LayerMask::GetMask({"Card"}))) pick(hit.collider);
//
// Ray casts find colliders whose layer is in the mask, up to maxDistance along the ray (infinity:
// no limit), and report triggers only when asked. A ray that starts inside a shape does not hit
// that shape. RaycastAll gives every hit, nearest first.

#include <vector>

#include "platform/math/mathf.h"
#include "platform/math/ray.h"
#include "platform/math/vector3.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/raycast_hit.h"

namespace platform {

class Collider;

class Physics {
 public:
  // The nearest hit, into `hit` when given; false when nothing is hit.
  static bool Raycast(const Ray& ray, RaycastHit* hit = nullptr, float maxDistance = Mathf::Infinity,
                      int layerMask = LayerMask::kDefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::Ignore);
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit = nullptr,
                      float maxDistance = Mathf::Infinity, int layerMask = LayerMask::kDefaultRaycastLayers,
                      QueryTriggers triggers = QueryTriggers::Ignore) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
  }
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                            int layerMask = LayerMask::kDefaultRaycastLayers,
                                            QueryTriggers triggers = QueryTriggers::Ignore);
  // Colliders touching or inside the ball.
  static std::vector<Collider*> OverlapSphere(Vector3 center, float radius,
                                              int layerMask = LayerMask::kEverything,
                                              QueryTriggers triggers = QueryTriggers::Ignore);

  static Vector3 Gravity();
  static void SetGravity(Vector3 gravity);
};

}  // namespace platform
