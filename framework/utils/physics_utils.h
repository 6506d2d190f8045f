// PhysicsHelper: a layer-mask test, a 2D shape cast filtered by the collision settings, and
// the direction between two points.
//
//   if (PhysicsHelper::IsInLayerMask(*other, groundMask)) ...
//   std::vector<RaycastHit2D> hits = PhysicsHelper::CheckCollisions(*collider, {0, -1}, 0.1f);
#pragma once

#include <vector>

#include "platform/game_object.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/raycast_hit_2d.h"

class PhysicsHelper {
public:
    // Whether the bit of the object's layer is set in `layerMask`.
    static bool IsInLayerMask(const platform::GameObject& gameObject, int layerMask);
    // Casts the collider's shape along `direction` for `distance`, against the layers the
    // collider's own layer collides with; at most 10 hits, in the order the physics world
    // reports them (nearest first).
    static std::vector<platform::RaycastHit2D> CheckCollisions(const platform::Collider2D& collider,
                                                               platform::Vector2 direction, float distance);
    // The unit direction from `start` toward `end`; zero when they are at most 0.00001 apart.
    static platform::Vector2 ReverseVector(platform::Vector2 start, platform::Vector2 end);
    static platform::Vector3 ReverseVector(platform::Vector3 start, platform::Vector3 end);
};
