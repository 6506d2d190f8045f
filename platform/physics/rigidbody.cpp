/*
 * Holds a rigidbody's settings and passes changes on to its Bullet body. Mass, kinematic and
 * constraint changes rebuild the object in the world, while velocities, forces and gravity go
 * straight to the live body. When there is no such body, velocities wait in the pending fields.
 */
#include "platform/physics/rigidbody.h"

#include "platform/game_object.h"
#include "platform/physics/internal/bullet_state.h"
#include "platform/physics/physics_world.h"
#include "platform/transform.h"

namespace platform {
namespace {

// Uses CurrentOrNull so that a mere getter does not create a physics world.
PhysicsWorld::BodyState* StateOf(const Rigidbody& rb) {
  PhysicsWorld* world = PhysicsWorld::CurrentOrNull();
  return world ? world->StateOf(rb) : nullptr;
}

// An inactive component skips the rebuild; its new settings are stored and OnEnable refreshes the
// object later.
void Rebuild(Rigidbody& rb) {
  if (rb.IsActiveAndEnabled()) PhysicsWorld::Current().Refresh(rb.gameObject());
}

}  // namespace

// Copies the settings but not the pending velocities, so motion waiting on the source is not
// passed to the copy.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      constraints_(other.constraints_) {}

Rigidbody::~Rigidbody() {
  if (PhysicsWorld* world = PhysicsWorld::CurrentOrNull()) world->Forget(*this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Current().Refresh(gameObject()); }

void Rigidbody::OnDisable() {
  // Refresh instead of Forget, because the object's colliders may still be live. CurrentOrNull
  // avoids making a world just to leave it.
  if (PhysicsWorld* world = PhysicsWorld::CurrentOrNull()) world->Refresh(gameObject());
}

void Rigidbody::SetMass(float mass) {
  // Keeps the mass above zero, since AddForce divides by it.
  mass_ = mass < 1e-7f ? 1e-7f : mass;
  Rebuild(*this);
}

void Rigidbody::SetUseGravity(bool use) {
  useGravity_ = use;
  if (auto* state = StateOf(*this))
    state->body->setGravity(use ? ToBt(PhysicsWorld::Current().Gravity()) : btVector3(0, 0, 0));
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  // Stops the present body before the rebuild, so anything carried over from it is already at
  // rest.
  if (auto* state = StateOf(*this)) {
    state->body->setLinearVelocity(btVector3(0, 0, 0));
    state->body->setAngularVelocity(btVector3(0, 0, 0));
  }
  Rebuild(*this);
}

void Rigidbody::SetConstraints(int constraints) {
  constraints_ = constraints;
  Rebuild(*this);
}

Vector3 Rigidbody::Velocity() const {
  // In the world, a kinematic body reports zero whatever Bullet holds.
  if (auto* state = StateOf(*this)) return isKinematic_ ? Vector3::zero : FromBt(state->body->getLinearVelocity());
  return pendingVelocity_;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
  if (isKinematic_) return;
  if (auto* state = StateOf(*this)) state->body->setLinearVelocity(ToBt(velocity));
  else pendingVelocity_ = velocity;
}

Vector3 Rigidbody::AngularVelocity() const {
  if (auto* state = StateOf(*this)) return isKinematic_ ? Vector3::zero : FromBt(state->body->getAngularVelocity());
  return pendingAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
  if (isKinematic_) return;
  if (auto* state = StateOf(*this)) state->body->setAngularVelocity(ToBt(velocity));
  else pendingAngularVelocity_ = velocity;
}

// Force and Acceleration act over a step and are lost without a body; Impulse and VelocityChange
// are kept as pending velocity. With mass 2, an impulse of 6 adds a velocity of 3, and a
// VelocityChange of 3 becomes that same impulse of 6.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (isKinematic_) return;
  switch (mode) {
    case ForceMode::Force:
      if (auto* state = StateOf(*this)) state->body->applyCentralForce(ToBt(force));
      break;
    case ForceMode::Acceleration:
      if (auto* state = StateOf(*this)) state->body->applyCentralForce(ToBt(force * mass_));
      break;
    case ForceMode::Impulse:
    case ForceMode::VelocityChange: {
      Vector3 impulse = mode == ForceMode::Impulse ? force : force * mass_;
      // Through Bullet, so frozen axes stay frozen; before the body exists it waits as velocity.
      if (auto* state = StateOf(*this)) state->body->applyCentralImpulse(ToBt(impulse));
      else pendingVelocity_ += impulse / mass_;
      break;
    }
  }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (isKinematic_) return;
  auto* state = StateOf(*this);
  // Without a body the torque is dropped in all modes, unlike an impulse in AddForce.
  if (!state) return;
  btRigidBody& body = *state->body;
  switch (mode) {
    case ForceMode::Force:
      body.applyTorque(ToBt(torque));
      break;
    case ForceMode::Acceleration:
      body.applyTorque(ToBt(torque * mass_));
      break;
    case ForceMode::Impulse:
      body.applyTorqueImpulse(ToBt(torque));
      break;
    case ForceMode::VelocityChange:
      body.setAngularVelocity(body.getAngularVelocity() + ToBt(torque));
      break;
  }
}

// Moves the transform at once; the body follows when the world next takes in moved transforms.
void Rigidbody::MovePosition(Vector3 position) { transform().SetPosition(position); }
void Rigidbody::MoveRotation(Quaternion rotation) { transform().SetRotation(rotation); }

// Judged by speed, not by Bullet's activation state: both squared speeds must be under 1e-6, that
// is about 0.001 per second. A body outside the world counts as asleep, a kinematic one inside it
// does not.
bool Rigidbody::IsSleeping() const {
  auto* state = StateOf(*this);
  return !state || (!isKinematic_ && state->body->getLinearVelocity().length2() < 1e-6f &&
                    state->body->getAngularVelocity().length2() < 1e-6f);
}

void Rigidbody::WakeUp() {
  if (auto* state = StateOf(*this)) state->body->activate(true);
}

}  // namespace platform
