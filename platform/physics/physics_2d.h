#pragma once
// Physics2D: 2D queries and settings of the current engine's 2D physics world
// (physics_world_2d.h).
//
//     Physics2D::IgnoreLayerCollision(LayerMask::NameToLayer("UI"), LayerMask::kDefaultLayer);
//     RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});

#include "platform/math/mathf.h"
#include "platform/math/vector2.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/raycast_hit_2d.h"

namespace platform {

class Collider2D;

class Physics2D {
 public:
  // The nearest collider on the segment (triggers when QueriesHitTriggers); an empty hit when none.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                              int layerMask = LayerMask::kDefaultRaycastLayers);
  // A collider containing the point, or nullptr.
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = LayerMask::kDefaultRaycastLayers);

  static Vector2 Gravity();
  static void SetGravity(Vector2 gravity);
  static bool QueriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
  static int GetLayerCollisionMask(int layer);
};

}  // namespace platform
