#pragma once
// PhysicsWorld: the 3D physics of the running engine, built on Bullet: the colliders and bodies of
// its objects, stepped on every fixed step, and the queries of physics.h.
//
// One per engine (made on first use). On each fixed step, in the FixedStep phase (after the
// components' FixedUpdate, which may push bodies): transforms moved by code are carried into the
// world, the world steps by the fixed delta, dynamic bodies write their poses back to their
// transforms, and trigger contacts are reported (trigger_receiver.h). Queries first carry moved
// transforms into the world, so they always see the scene as it stands.
//
// Game code uses the Physics functions (physics.h) and the components; this class is the home of
// the world's state.

#include <memory>
#include <vector>

#include "platform/math/ray.h"
#include "platform/math/vector3.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/raycast_hit.h"

namespace platform {

class Engine;
class Collider;
class Rigidbody;
class GameObject;

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  static PhysicsWorld& Current();
  static PhysicsWorld* CurrentOrNull();

  Vector3 Gravity() const { return gravity_; }
  void SetGravity(Vector3 gravity);

  // One step of `seconds` (the engine does this on every fixed step).
  void Simulate(float seconds);

  bool Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers, RaycastHit* hit);
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers);
  std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask, QueryTriggers triggers);

  // ---- used by the components ----
  // Rebuilds what the world holds for `object` (its body and colliders) from the live components.
  void Refresh(GameObject& object);
  void Forget(Collider& collider);
  void Forget(Rigidbody& body);
  // The Bullet side of a body, for its getters and setters; nullptr when it is not in the world.
  struct BodyState;
  BodyState* StateOf(const Rigidbody& body);

 private:
  struct Impl;
  void Sync();
  void ReportTriggers();

  Engine& engine_;
  Vector3 gravity_{0.0f, -9.81f, 0.0f};
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
