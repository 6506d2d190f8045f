/*
 * Static front door to the 2D physics world: each call looks up the current PhysicsWorld2D and
 * hands over its arguments unchanged. Gravity, the trigger setting for queries and the ignored
 * layer pairs are kept by that world, not here, so a setting applies to the world that is current
 * when it is made.
 */
#include "platform/physics/physics_2d.h"

#include "platform/physics/physics_world_2d.h"

namespace platform {

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  return PhysicsWorld2D::Current().Raycast(origin, direction, distance, layerMask);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
  return PhysicsWorld2D::Current().OverlapPoint(point, layerMask);
}

Vector2 Physics2D::Gravity() { return PhysicsWorld2D::Current().Gravity(); }
void Physics2D::SetGravity(Vector2 gravity) { PhysicsWorld2D::Current().SetGravity(gravity); }
bool Physics2D::QueriesHitTriggers() { return PhysicsWorld2D::Current().QueriesHitTriggers(); }
void Physics2D::SetQueriesHitTriggers(bool hit) { PhysicsWorld2D::Current().SetQueriesHitTriggers(hit); }
void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) { PhysicsWorld2D::Current().IgnoreLayerCollision(a, b, ignore); }
bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return PhysicsWorld2D::Current().GetIgnoreLayerCollision(a, b); }
int Physics2D::GetLayerCollisionMask(int layer) { return PhysicsWorld2D::Current().GetLayerCollisionMask(layer); }

}  // namespace platform
