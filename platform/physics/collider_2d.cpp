/*
 * Connects a 2D collider to the 2D physics world: enabling, disabling and changes of shape or
 * trigger setting all ask that world to refresh the whole object. Queries made through the
 * collider go to the same world, but only while it is active and enabled; otherwise they find
 * nothing.
 */
#include "platform/physics/collider_2d.h"

#include "platform/game_object.h"
#include "platform/physics/physics_world_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace platform {

Collider2D::~Collider2D() {
  // There may be no current world during teardown, so this path and OnDisable check for null
  // instead of calling Current().
  if (PhysicsWorld2D* world = PhysicsWorld2D::CurrentOrNull()) world->ForgetCollider(*this);
}

void Collider2D::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider2D::ShapeChanged() {
  if (IsActiveAndEnabled()) PhysicsWorld2D::Current().Refresh(gameObject());
}

Rigidbody2D* Collider2D::AttachedRigidbody() const { return gameObject().GetComponent<Rigidbody2D>(); }

std::vector<RaycastHit2D> Collider2D::Cast(Vector2 direction, float distance, int maxHits) const {
  if (!IsActiveAndEnabled()) return {};
  return PhysicsWorld2D::Current().Cast(*this, direction, distance, maxHits);
}

bool Collider2D::OverlapPoint(Vector2 point) const {
  return IsActiveAndEnabled() && PhysicsWorld2D::Current().OverlapPoint(*this, point);
}

void Collider2D::OnEnable() { PhysicsWorld2D::Current().Refresh(gameObject()); }

void Collider2D::OnDisable() {
  if (PhysicsWorld2D* world = PhysicsWorld2D::CurrentOrNull()) world->Refresh(gameObject());
}

}  // namespace platform
