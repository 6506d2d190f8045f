/*
 * Stateless helpers over the platform's physics and vector types: a layer test, a shape cast with
 * a capped number of hits, and a normalised direction between two points.
 */
#include "framework/utils/physics_utils.h"

#include "platform/physics/layer_mask.h"

namespace {
// Lengths up to this count as zero, so ReverseVector never divides by zero or a tiny length. From
// (0, 0) to (3, 4) the length is 5 and the result (0.6, 0.8).
constexpr float kSameSpot = 0.00001f;
constexpr int kMaxHits = 10;
}  // namespace

bool PhysicsHelper::IsInLayerMask(const platform::GameObject& gameObject, int layerMask) {
    return platform::LayerMask::Contains(layerMask, gameObject.Layer());
}

std::vector<platform::RaycastHit2D> PhysicsHelper::CheckCollisions(const platform::Collider2D& collider,
                                                                   platform::Vector2 direction, float distance) {
    return collider.Cast(direction, distance, kMaxHits);
}

platform::Vector2 PhysicsHelper::ReverseVector(platform::Vector2 start, platform::Vector2 end) {
    platform::Vector2 delta = end - start;
    float length = delta.magnitude();
    return length <= kSameSpot ? platform::Vector2() : delta / length;
}

platform::Vector3 PhysicsHelper::ReverseVector(platform::Vector3 start, platform::Vector3 end) {
    platform::Vector3 delta = end - start;
    float length = delta.magnitude();
    return length <= kSameSpot ? platform::Vector3() : delta / length;
}
