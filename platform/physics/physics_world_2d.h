#pragma once
// PhysicsWorld2D: the 2D physics of the running engine, built on Box2D: the 2D colliders and
// bodies of its objects in the x-y plane, stepped on every fixed step, trigger contacts, and the
// queries of physics_2d.h.
//
// One per engine (made on first use). On each fixed step (FixedStep phase): transforms moved by
// code are carried into the world, the world steps, dynamic bodies write their x, y and z angle
// back, and 2D trigger contacts are reported (trigger_receiver_2d.h). Layers collide unless told
// not to (IgnoreLayerCollision); the matrix filters collisions and collider casts.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/vector2.h"
#include "platform/physics/raycast_hit_2d.h"

namespace platform {

class Engine;
class GameObject;
class Collider2D;
class Rigidbody2D;

class PhysicsWorld2D {
 public:
  explicit PhysicsWorld2D(Engine& engine);
  ~PhysicsWorld2D();
  PhysicsWorld2D(const PhysicsWorld2D&) = delete;
  PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

  static PhysicsWorld2D& Current();
  static PhysicsWorld2D* CurrentOrNull();

  Vector2 Gravity() const { return gravity_; }
  void SetGravity(Vector2 gravity);
  bool QueriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;
  // The layers that `layer` collides with.
  int GetLayerCollisionMask(int layer) const;

  void Simulate(float seconds);

  RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask);
  Collider2D* OverlapPoint(Vector2 point, int layerMask);
  std::vector<RaycastHit2D> Cast(const Collider2D& collider, Vector2 direction, float distance, int maxHits);
  bool OverlapPoint(const Collider2D& collider, Vector2 point);

  // ---- used by the components ----
  void Refresh(GameObject& object);
  void Forget(GameObject& object);
  // Drops what the world holds of a component being destroyed (safe on a dying object).
  void ForgetCollider(const Collider2D& collider);
  void ForgetBody(const Rigidbody2D& body);
  struct BodyEntry;
  BodyEntry* EntryOf(const GameObject& object);

 private:
  struct Impl;
  void Sync();
  void ReportTriggers();

  Engine& engine_;
  Vector2 gravity_{0.0f, -9.81f};
  bool queriesHitTriggers_ = true;
  std::uint32_t ignore_[32] = {};  // bit b of ignore_[a]: layers a and b do not collide
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
