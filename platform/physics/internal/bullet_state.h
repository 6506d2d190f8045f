#pragma once
// The Bullet side of the 3D physics world's colliders and bodies, shared by the world and the
// components. Internal to platform/physics.

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/object.h"
#include "platform/physics/physics_world.h"

namespace platform {

class Collider;
class Rigidbody;

inline btVector3 ToBt(Vector3 v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(Quaternion q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.x(), q.y(), q.z(), q.w()); }

// One collider in the world: its shape, and its own static object unless it is a body's shape.
struct ColliderEntry {
  Collider* collider = nullptr;
  Ref<Collider> ref;
  std::unique_ptr<btCollisionShape> child;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btCollisionObject> object;  // static, when not on a body
  PhysicsWorld::BodyState* body = nullptr;
  Vector3 scale{1.0f, 1.0f, 1.0f};
  Vector3 lastPosition;
  Quaternion lastRotation;
  bool placed = false;
};

struct PhysicsWorld::BodyState {
  Rigidbody* rigidbody = nullptr;
  std::unique_ptr<btEmptyShape> empty;
  std::unique_ptr<btRigidBody> body;
  ColliderEntry* shape = nullptr;
  Vector3 lastPosition;
  Quaternion lastRotation;
};


}  // namespace platform
