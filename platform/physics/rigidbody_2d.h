#pragma once
// Rigidbody2D: makes its object a body of the 2D physics world (physics_world_2d.h): dynamic
// (moved by gravity, forces and collisions), kinematic (moved by code, meets triggers and pushes
// dynamic bodies) or static. Between fixed steps the transform is the truth; MovePosition and
// MoveRotation put the body there at once. Angles are degrees about z.

#include "platform/component.h"
#include "platform/math/vector2.h"

namespace platform {

enum class BodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
 public:
  Rigidbody2D() = default;
  Rigidbody2D(const Rigidbody2D& other);
  ~Rigidbody2D() override;

  BodyType2D BodyType() const { return bodyType_; }
  void SetBodyType(BodyType2D type);
  bool IsKinematic() const { return bodyType_ == BodyType2D::Kinematic; }
  float Mass() const { return mass_; }
  void SetMass(float mass);
  float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  float Drag() const { return drag_; }
  void SetDrag(float drag);
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool FreezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);

  Vector2 Position() const;
  float Rotation() const;
  void MovePosition(Vector2 position);
  void MoveRotation(float degrees);

  Vector2 Velocity() const;
  void SetVelocity(Vector2 velocity);
  // Degrees per second.
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  void OnEnable() override;
  void OnDisable() override;

 private:
  BodyType2D bodyType_ = BodyType2D::Dynamic;
  float mass_ = 1.0f;
  float gravityScale_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool freezeRotation_ = false;
  Vector2 pendingVelocity_;
  float pendingAngularVelocity_ = 0.0f;
  friend class PhysicsWorld2D;
};

}  // namespace platform
