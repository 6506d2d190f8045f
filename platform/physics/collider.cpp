/*
 * Passes a 3D collider's life and setting changes on to the physics world and works out its
 * world-space bounds. Enabling, disabling and shape changes all end in PhysicsWorld::Refresh,
 * which rebuilds what the whole object has in that world, while destruction removes just this
 * collider. GetBounds reads the transform directly and needs no world.
 */
#include "platform/physics/collider.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/rigidbody.h"
#include "platform/transform.h"

namespace platform {

Collider::~Collider() {
  if (PhysicsWorld* world = PhysicsWorld::CurrentOrNull()) world->Forget(*this);
}

void Collider::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

// A collider that is not active has nothing in the world to update; OnEnable picks up the latest
// shape.
void Collider::ShapeChanged() {
  if (IsActiveAndEnabled()) PhysicsWorld::Current().Refresh(gameObject());
}

Rigidbody* Collider::AttachedRigidbody() const { return gameObject().GetComponent<Rigidbody>(); }

void Collider::OnEnable() { PhysicsWorld::Current().Refresh(gameObject()); }

void Collider::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::CurrentOrNull()) world->Refresh(gameObject());
}

Bounds Collider::GetBounds() const {
  Shape shape = GetShape();
  const Transform& t = transform();
  Vector3 centre = t.TransformPoint(shape.center);
  Vector3 lossy = t.LossyScale();
  Vector3 half;
  if (shape.kind == Shape::Kind::Sphere) {
    // A sphere stays round under uneven scale because the largest axis wins: radius 0.5 under
    // scale (1, -3, 2) gives 1.5.
    float m = std::fmax(std::fabs(lossy.x), std::fmax(std::fabs(lossy.y), std::fabs(lossy.z)));
    float r = std::fabs(shape.radius) * m;
    half = Vector3(r, r, r);
  } else {
    // The rotated box's extent along each world axis.
    Vector3 e = Vector3::Scale(shape.size, lossy) * 0.5f;
    // A box with half extents (2, 1, 1) turned 90 degrees about z has ax along y and ay along x,
    // so the sums give (1, 2, 1).
    Vector3 ax = t.Rotation() * Vector3(e.x, 0, 0);
    Vector3 ay = t.Rotation() * Vector3(0, e.y, 0);
    Vector3 az = t.Rotation() * Vector3(0, 0, e.z);
    half = Vector3(std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x), std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
                   std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z));
  }
  Bounds b;
  b.center = centre;
  b.extents = half;
  return b;
}

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->AttachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

}  // namespace platform
