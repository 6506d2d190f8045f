/*
 * Keeps a 2D body's settings on the component and mirrors them onto a Box2D body whenever
 * Box2DBodyOf finds one for the object. Gravity scale, damping and the rotation lock are written
 * straight through, while body type and mass go through a Refresh of the world. Position and
 * rotation are read from and written to the transform, not the Box2D body. Velocities live in the
 * Box2D body while there is one, and in the pending fields otherwise.
 */
#include "platform/physics/rigidbody_2d.h"

#include <box2d/box2d.h>

#include "platform/game_object.h"
#include "platform/math/mathf.h"
#include "platform/physics/internal/box2d_body.h"
#include "platform/physics/physics_world_2d.h"
#include "platform/transform.h"

namespace platform {
namespace {

// An inactive or disabled component needs no refresh here, because OnEnable makes the same Refresh
// call later.
void Rebuild(Rigidbody2D& rb) {
  if (rb.IsActiveAndEnabled()) PhysicsWorld2D::Current().Refresh(rb.gameObject());
}

}  // namespace

// The pending velocities are left out of the list, so a copy starts with their defaults instead of
// the source's motion.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Component(other),
      bodyType_(other.bodyType_),
      mass_(other.mass_),
      gravityScale_(other.gravityScale_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      freezeRotation_(other.freezeRotation_) {}

// Uses CurrentOrNull so that a component destroyed when no world exists has nothing to do.
Rigidbody2D::~Rigidbody2D() {
  if (PhysicsWorld2D* world = PhysicsWorld2D::CurrentOrNull()) world->ForgetBody(*this);
}

void Rigidbody2D::OnEnable() { PhysicsWorld2D::Current().Refresh(gameObject()); }

void Rigidbody2D::OnDisable() {
  if (PhysicsWorld2D* world = PhysicsWorld2D::CurrentOrNull()) world->Refresh(gameObject());
}

// Setting the type it already has returns early and so keeps the motion. A real change zeroes both
// velocities before the rebuild, so that speed from the old type isn't carried into the new one.
void Rigidbody2D::SetBodyType(BodyType2D type) {
  if (bodyType_ == type) return;
  bodyType_ = type;
  if (b2Body* body = Box2DBodyOf(gameObject())) {
    body->SetLinearVelocity(b2Vec2(0, 0));
    body->SetAngularVelocity(0);
  }
  Rebuild(*this);
}

// The floor keeps the division by mass_ in AddForce finite: SetMass(0) stores 0.0001.
void Rigidbody2D::SetMass(float mass) {
  mass_ = mass < 1e-4f ? 1e-4f : mass;
  Rebuild(*this);
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (b2Body* body = Box2DBodyOf(gameObject())) body->SetGravityScale(scale);
}

// Negative damping would speed the body up, so -1 is stored as 0.
void Rigidbody2D::SetDrag(float drag) {
  drag_ = drag < 0.0f ? 0.0f : drag;
  if (b2Body* body = Box2DBodyOf(gameObject())) body->SetLinearDamping(drag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  angularDrag_ = drag < 0.0f ? 0.0f : drag;
  if (b2Body* body = Box2DBodyOf(gameObject())) body->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (b2Body* body = Box2DBodyOf(gameObject())) body->SetFixedRotation(freeze);
}

Vector2 Rigidbody2D::Position() const {
  Vector3 p = transform().Position();
  return Vector2(p.x, p.y);
}

float Rigidbody2D::Rotation() const { return transform().EulerAngles().z; }

// Keeps the transform's z, so a 2D move doesn't change the object's depth.
void Rigidbody2D::MovePosition(Vector2 position) {
  Vector3 p = transform().Position();
  transform().SetPosition(Vector3(position.x, position.y, p.z));
}

void Rigidbody2D::MoveRotation(float degrees) {
  Vector3 e = transform().EulerAngles();
  transform().SetEulerAngles(Vector3(e.x, e.y, degrees));
}

Vector2 Rigidbody2D::Velocity() const {
  if (b2Body* body = Box2DBodyOf(gameObject())) return Vector2(body->GetLinearVelocity().x, body->GetLinearVelocity().y);
  return pendingVelocity_;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
  if (bodyType_ == BodyType2D::Static) return;
  if (b2Body* body = Box2DBodyOf(gameObject())) body->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
  else pendingVelocity_ = velocity;
}

// Box2D works in radians and this interface in degrees, so 180 is passed on as pi. The pending
// value is already in degrees and needs no conversion.
float Rigidbody2D::AngularVelocity() const {
  if (b2Body* body = Box2DBodyOf(gameObject())) return body->GetAngularVelocity() * Mathf::Rad2Deg;
  return pendingAngularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (bodyType_ == BodyType2D::Static) return;
  if (b2Body* body = Box2DBodyOf(gameObject())) body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
  else pendingAngularVelocity_ = degreesPerSecond;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (bodyType_ != BodyType2D::Dynamic) return;
  b2Body* body = Box2DBodyOf(gameObject());
  // With no Box2D body, an impulse becomes a change of velocity: (10, 0) on a mass of 2 adds (5,
  // 0). A plain force is dropped, since it acts over a step and none is running for this body.
  if (!body) {
    if (mode == ForceMode2D::Impulse) pendingVelocity_ += force / mass_;
    return;
  }
  // The final true wakes a sleeping body, which would otherwise ignore the push.
  if (mode == ForceMode2D::Impulse) body->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.y), true);
  else body->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (bodyType_ != BodyType2D::Dynamic) return;
  b2Body* body = Box2DBodyOf(gameObject());
  // Torque in either mode is dropped here: turning it into a pending spin would take the
  // rotational inertia, which the component doesn't hold.
  if (!body) return;
  if (mode == ForceMode2D::Impulse) body->ApplyAngularImpulse(torque, true);
  else body->ApplyTorque(torque, true);
}

}  // namespace platform
