/*
 * Static front door to the 3D physics world: each call looks up the current PhysicsWorld and
 * passes its arguments on, holding no state of its own. The filtering, sorting and syncing with
 * transforms happen in the world, so behaviour changes belong there.
 */
#include "platform/physics/physics.h"

#include "platform/physics/physics_world.h"

namespace platform {

bool Physics::Raycast(const Ray& ray, RaycastHit* hit, float maxDistance, int layerMask, QueryTriggers triggers) {
  return PhysicsWorld::Current().Raycast(ray, maxDistance, layerMask, triggers, hit);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers) {
  return PhysicsWorld::Current().RaycastAll(ray, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask, QueryTriggers triggers) {
  return PhysicsWorld::Current().OverlapSphere(center, radius, layerMask, triggers);
}

Vector3 Physics::Gravity() { return PhysicsWorld::Current().Gravity(); }
void Physics::SetGravity(Vector3 gravity) { PhysicsWorld::Current().SetGravity(gravity); }

}  // namespace platform
