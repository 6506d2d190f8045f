#pragma once
// Rigidbody: makes its object a body of the 3D physics world: moved by gravity, forces, impulses and
// collisions on every fixed step, its shape the collider on the same object (none: a point mass
// that touches nothing).
//
// A kinematic body is moved only by code (its transform, MovePosition); it pushes dynamic bodies and
// reports trigger contacts, but nothing moves it. Between fixed steps the transform is the truth:
// code that moves a dynamic body's transform teleports the body (keeping its velocity). Drag slows
// the velocity by the factor 1 / (1 + drag * dt) each step; angular drag the turning likewise.
//
//     auto* body = card->AddComponent<Rigidbody>();
//     body->AddForce(Vector3::down * 500, ForceMode::Impulse);
//     body->SetIsKinematic(true);   // held by the finger

#include "platform/component.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace platform {

enum class ForceMode {
  Force,           // mass * distance / s^2, over the next step
  Acceleration,    // distance / s^2, over the next step, whatever the mass
  Impulse,         // mass * distance / s, at once
  VelocityChange,  // distance / s, at once, whatever the mass
};

// Axes a body may not move along or turn about (bit flags).
enum RigidbodyConstraints : int {
  kFreezeNone = 0,
  kFreezePositionX = 1 << 1,
  kFreezePositionY = 1 << 2,
  kFreezePositionZ = 1 << 3,
  kFreezeRotationX = 1 << 4,
  kFreezeRotationY = 1 << 5,
  kFreezeRotationZ = 1 << 6,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Rigidbody : public Component {
 public:
  Rigidbody() = default;
  // Copies take the settings, not the motion.
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  float Mass() const { return mass_; }
  void SetMass(float mass);  // at least 1e-7
  float Drag() const { return drag_; }
  void SetDrag(float drag) { drag_ = drag < 0.0f ? 0.0f : drag; }
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag) { angularDrag_ = drag < 0.0f ? 0.0f : drag; }
  bool UseGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  bool IsKinematic() const { return isKinematic_; }
  // Making a body kinematic stops it; making it dynamic again starts it at rest.
  void SetIsKinematic(bool kinematic);
  int Constraints() const { return constraints_; }
  void SetConstraints(int constraints);

  Vector3 Velocity() const;
  void SetVelocity(Vector3 velocity);
  // Radians per second about each world axis.
  Vector3 AngularVelocity() const;
  void SetAngularVelocity(Vector3 velocity);

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  // Puts the body (its transform) at the pose at once.
  void MovePosition(Vector3 position);
  void MoveRotation(Quaternion rotation);

  bool IsSleeping() const;
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  int constraints_ = kFreezeNone;
  // Motion while the body is not in a world (before it is enabled).
  Vector3 pendingVelocity_;
  Vector3 pendingAngularVelocity_;
};

}  // namespace platform
