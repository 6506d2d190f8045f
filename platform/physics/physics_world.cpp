/*
 * Mirrors the engine's 3D colliders and rigidbodies in a Bullet world, steps it and answers ray
 * and sphere queries. Refresh builds an object's Bullet side from its components and the two
 * Forget methods take it down. On each fixed step Simulate copies moved transforms in, applies
 * drag, steps Bullet, writes the poses of non-kinematic bodies back and then reports trigger
 * overlaps. Queries run the same Sync first, so they see transforms moved since the last step. The
 * user pointer of a Bullet object leads back to its ColliderEntry, or is null for a body without a
 * shape.
 */
#include "platform/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>

#include "platform/engine.h"
#include "platform/internal/engine_service.h"
#include "platform/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/internal/bullet_state.h"
#include "platform/physics/internal/trigger_contacts.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/trigger_receiver.h"
#include "platform/transform.h"

namespace platform {
namespace {

Vector3 Abs(Vector3 v) { return Vector3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)); }

// Longest ray we cast for "no limit": far beyond any scene.
constexpr float kUnlimited = 1.0e5f;

}  // namespace

struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::unordered_map<const Collider*, std::unique_ptr<ColliderEntry>> colliders;
  std::unordered_map<const Rigidbody*, std::unique_ptr<BodyState>> bodies;
  internal::ContactPairs<Collider> pairs;

  // The maps are declared after the world and so are destroyed before it. Taking everything out
  // here keeps the world from holding pointers to freed objects.
  ~Impl() {
    for (auto& [c, entry] : colliders)
      if (entry->object) world.removeCollisionObject(entry->object.get());
    for (auto& [b, state] : bodies) world.removeRigidBody(state->body.get());
  }
};

namespace {

void ApplyScale(ColliderEntry& entry, Vector3 lossy) {
  Collider::Shape shape = entry.collider->GetShape();
  Vector3 s = Abs(lossy);
  if (shape.kind == Collider::Shape::Kind::Sphere) {
    float m = std::max(s.x, std::max(s.y, s.z));
    s = Vector3(m, m, m);
  }
  // Bullet cannot hold a zero scale; a flattened object keeps a sliver.
  s = Vector3::Max(s, Vector3(1e-4f, 1e-4f, 1e-4f));
  entry.compound->setLocalScaling(ToBt(s));
  // The raw lossy scale is kept, not the adjusted one, because Sync compares it with the
  // transform's raw value. Storing the adjusted one would make a mirrored or flattened object look
  // rescaled on each Sync.
  entry.scale = lossy;
}

// Builds the shapes but adds nothing to the world; the caller decides between a static object and
// a body. The compound exists to carry the centre offset, and scaling it scales that offset along
// with the child. Bullet boxes take half extents, so size (2, 1, 0) becomes (1, 0.5, 0.0001).
std::unique_ptr<ColliderEntry> MakeEntry(Collider& collider) {
  auto entry = std::make_unique<ColliderEntry>();
  entry->collider = &collider;
  entry->ref = Ref<Collider>(&collider);
  Collider::Shape shape = collider.GetShape();
  if (shape.kind == Collider::Shape::Kind::Sphere)
    entry->child = std::make_unique<btSphereShape>(std::max(std::fabs(shape.radius), 1e-4f));
  else
    entry->child = std::make_unique<btBoxShape>(ToBt(Vector3::Max(Abs(shape.size) * 0.5f, Vector3(1e-4f, 1e-4f, 1e-4f))));
  entry->compound = std::make_unique<btCompoundShape>(false, 1);
  btTransform local;
  local.setIdentity();
  local.setOrigin(ToBt(shape.center));
  entry->compound->addChildShape(local, entry->child.get());
  ApplyScale(*entry, collider.transform().LossyScale());
  return entry;
}

btTransform PoseOf(const Transform& t) {
  btTransform pose;
  pose.setOrigin(ToBt(t.Position()));
  pose.setRotation(ToBt(t.Rotation()));
  return pose;
}

// The limit is on the squared distance, so moves of up to about 1e-6 units count as standing
// still.
bool Moved(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() > 1e-12f; }
// q and -q are the same rotation, hence the absolute value of the dot product; equal unit
// rotations give 1.
bool Turned(Quaternion a, Quaternion b) { return std::fabs(Quaternion::Dot(a, b)) < 1.0f - 1e-7f; }

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {
  impl_->world.setGravity(ToBt(gravity_));
  // FixedStep hooks run after the components' FixedUpdate, so forces pushed there apply this step.
  engine_.AddFrameHook(FramePhase::FixedStep, -100, [this] { Simulate(engine_.Time().FixedDeltaTime()); });
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() { return internal::EngineService<PhysicsWorld>::Current(); }
PhysicsWorld* PhysicsWorld::CurrentOrNull() { return internal::EngineService<PhysicsWorld>::CurrentOrNull(); }

void PhysicsWorld::SetGravity(Vector3 gravity) {
  gravity_ = gravity;
  impl_->world.setGravity(ToBt(gravity));
  // Bodies carry BT_DISABLE_WORLD_GRAVITY, so the world's setGravity does not reach them and each
  // one is set here.
  for (auto& [rb, state] : impl_->bodies)
    state->body->setGravity(rb->UseGravity() ? ToBt(gravity) : btVector3(0, 0, 0));
}

PhysicsWorld::BodyState* PhysicsWorld::StateOf(const Rigidbody& body) {
  auto it = impl_->bodies.find(&body);
  return it == impl_->bodies.end() ? nullptr : it->second.get();
}

// ---- membership ----

void PhysicsWorld::Forget(Collider& collider) {
  auto it = impl_->colliders.find(&collider);
  if (it == impl_->colliders.end()) return;
  ColliderEntry& entry = *it->second;
  if (entry.object) impl_->world.removeCollisionObject(entry.object.get());
  if (BodyState* state = entry.body) {
    // The body goes on as a point mass.
    impl_->world.removeRigidBody(state->body.get());
    // The shape is swapped while the body is out of the world, because the broadphase box and
    // cached contacts belong to the old shape.
    state->body->setCollisionShape(state->empty.get());
    // The entry is about to be erased. A null pointer makes queries and ReportTriggers skip this
    // body instead of reading freed memory.
    state->body->setUserPointer(nullptr);
    state->shape = nullptr;
    impl_->world.addRigidBody(state->body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  }
  // Receivers hear no Exit for these pairs. If Refresh rebuilds the collider and it still
  // overlaps, the next step reports Enter again.
  internal::DropContacts(impl_->pairs, collider.InstanceId());
  impl_->colliders.erase(it);
}

void PhysicsWorld::Forget(Rigidbody& body) {
  auto it = impl_->bodies.find(&body);
  if (it == impl_->bodies.end()) return;
  BodyState& state = *it->second;
  impl_->world.removeRigidBody(state.body.get());
  if (ColliderEntry* shape = state.shape) {
    // Its collider becomes static where it stands.
    shape->body = nullptr;
    // The entry had no object of its own while it was the body's shape. Its `placed` flag is still
    // false, so the next Sync puts the object at the transform in any case.
    shape->object = std::make_unique<btCollisionObject>();
    shape->object->setCollisionShape(shape->compound.get());
    shape->object->setWorldTransform(state.body->getWorldTransform());
    shape->object->setUserPointer(shape);
    int flags = shape->object->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT;
    if (shape->collider->IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    shape->object->setCollisionFlags(flags);
    impl_->world.addCollisionObject(shape->object.get(), btBroadphaseProxy::StaticFilter,
                                    btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
  }
  impl_->bodies.erase(it);
}

// Tears down everything the object has in the world and builds it again from the components that
// are active now. The first active Rigidbody gets the body and the first active collider becomes
// its shape; further colliders become static objects. With one Rigidbody and colliders A and B, A
// moves with the body and B is static. Without an active Rigidbody all active colliders are
// static.
void PhysicsWorld::Refresh(GameObject& object) {
  // Motion of the body being rebuilt carries over.
  Vector3 velocity, spin;
  bool hadBody = false;
  for (Rigidbody* rb : object.GetComponents<Rigidbody>()) {
    if (BodyState* state = StateOf(*rb)) {
      // This must be read before Forget destroys the body.
      velocity = FromBt(state->body->getLinearVelocity());
      spin = FromBt(state->body->getAngularVelocity());
      hadBody = true;
    }
    Forget(*rb);
  }
  for (Collider* c : object.GetComponents<Collider>()) Forget(*c);

  Rigidbody* rb = nullptr;
  for (Rigidbody* candidate : object.GetComponents<Rigidbody>())
    if (candidate->IsActiveAndEnabled()) {
      rb = candidate;
      break;
    }
  std::vector<Collider*> live;
  for (Collider* c : object.GetComponents<Collider>())
    if (c->IsActiveAndEnabled()) live.push_back(c);

  ColliderEntry* bodyShape = nullptr;
  for (Collider* c : live) {
    auto entry = MakeEntry(*c);
    ColliderEntry* raw = entry.get();
    // The map owns the entry through a unique_ptr, so `raw` and the user pointers made from it
    // stay valid when the map rehashes.
    impl_->colliders[c] = std::move(entry);
    if (rb && !bodyShape) {
      bodyShape = raw;
      continue;
    }
    raw->object = std::make_unique<btCollisionObject>();
    raw->object->setCollisionShape(raw->compound.get());
    raw->object->setWorldTransform(PoseOf(c->transform()));
    raw->object->setUserPointer(raw);
    int flags = raw->object->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT;
    if (c->IsTrigger()) {
      flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
      raw->object->setActivationState(DISABLE_DEACTIVATION);
    }
    raw->object->setCollisionFlags(flags);
    raw->lastPosition = c->transform().Position();
    raw->lastRotation = c->transform().Rotation();
    raw->placed = true;
    // Static objects are filtered against each other, so two colliders without bodies never form a
    // contact pair.
    impl_->world.addCollisionObject(raw->object.get(), btBroadphaseProxy::StaticFilter,
                                    btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
  }
  if (!rb) return;

  auto state = std::make_unique<BodyState>();
  state->rigidbody = rb;
  state->empty = std::make_unique<btEmptyShape>();
  state->shape = bodyShape;
  btCollisionShape* shape = bodyShape ? static_cast<btCollisionShape*>(bodyShape->compound.get()) : state->empty.get();
  // Bullet takes zero mass as immovable, which is what a kinematic body needs: only code moves it.
  float mass = rb->IsKinematic() ? 0.0f : rb->Mass();
  btVector3 inertia(0, 0, 0);
  // Without a collider the inertia stays zero. Bullet then uses a zero inverse inertia, so torques
  // do not spin the body.
  if (mass > 0.0f && bodyShape) shape->calculateLocalInertia(mass, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
  info.m_linearDamping = 0.0f;   // drag is ours (see Simulate)
  info.m_angularDamping = 0.0f;
  state->body = std::make_unique<btRigidBody>(info);
  btRigidBody& body = *state->body;
  body.setWorldTransform(PoseOf(rb->transform()));
  // Both transforms must agree, since Bullet derives a kinematic body's velocity from the
  // difference between them.
  body.setInterpolationWorldTransform(body.getWorldTransform());
  int flags = body.getCollisionFlags();
  if (rb->IsKinematic()) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  if (bodyShape && bodyShape->collider->IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  body.setCollisionFlags(flags);
  // The body never falls asleep, so it reacts to velocity changes without having to be woken.
  body.setActivationState(DISABLE_DEACTIVATION);
  body.setUserPointer(bodyShape);
  // This flag has to be set before addRigidBody, which otherwise gives the body the world's
  // gravity even when UseGravity is off.
  body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  int c = rb->Constraints();
  body.setLinearFactor(btVector3((c & kFreezePositionX) ? 0 : 1, (c & kFreezePositionY) ? 0 : 1,
                                 (c & kFreezePositionZ) ? 0 : 1));
  body.setAngularFactor(btVector3((c & kFreezeRotationX) ? 0 : 1, (c & kFreezeRotationY) ? 0 : 1,
                                  (c & kFreezeRotationZ) ? 0 : 1));
  state->lastPosition = rb->transform().Position();
  state->lastRotation = rb->transform().Rotation();
  // Forget uses this link to find the body, and ReportTriggers uses it to tell moving colliders
  // from static ones.
  if (bodyShape) bodyShape->body = state.get();
  impl_->world.addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  body.setGravity(rb->UseGravity() ? ToBt(gravity_) : btVector3(0, 0, 0));
  if (!rb->IsKinematic()) {
    // Motion saved from the old body wins. The pending values serve a body built for the first
    // time, and both are cleared below so that a later rebuild cannot apply them again.
    body.setLinearVelocity(ToBt(hadBody ? velocity : rb->pendingVelocity_));
    body.setAngularVelocity(ToBt(hadBody ? spin : rb->pendingAngularVelocity_));
  }
  rb->pendingVelocity_ = Vector3::zero;
  rb->pendingAngularVelocity_ = Vector3::zero;
  impl_->bodies[rb] = std::move(state);
}

// ---- stepping ----

void PhysicsWorld::Sync() {
  // Scale is checked for every live entry, including a body's shape. Position and rotation are
  // followed here only for entries with their own static object; bodies have their own loop below.
  for (auto& [c, entry] : impl_->colliders) {
    if (!entry->ref) continue;
    const Transform& t = entry->collider->transform();
    Vector3 lossy = t.LossyScale();
    if (Moved(lossy, entry->scale)) {
      ApplyScale(*entry, lossy);
      // Queries can run between steps, so the broadphase box is updated at once; with a stale box
      // a ray could miss the object.
      if (entry->object) impl_->world.updateSingleAabb(entry->object.get());
    }
    if (!entry->object) continue;
    Vector3 p = t.Position();
    Quaternion r = t.Rotation();
    if (entry->placed && !Moved(p, entry->lastPosition) && !Turned(r, entry->lastRotation)) continue;
    entry->object->setWorldTransform(PoseOf(t));
    entry->lastPosition = p;
    entry->lastRotation = r;
    entry->placed = true;
    impl_->world.updateSingleAabb(entry->object.get());
  }
  for (auto& [rb, state] : impl_->bodies) {
    const Transform& t = state->rigidbody->transform();
    Vector3 p = t.Position();
    Quaternion r = t.Rotation();
    // Simulate records the pose it writes to the transform, so its own writes do not show up here
    // as moves.
    if (!Moved(p, state->lastPosition) && !Turned(r, state->lastRotation)) continue;
    // Moved by code: a teleport (a kinematic body's only way to move).
    btTransform pose = PoseOf(t);
    state->body->setWorldTransform(pose);
    state->body->setInterpolationWorldTransform(pose);
    state->lastPosition = p;
    state->lastRotation = r;
    impl_->world.updateSingleAabb(state->body.get());
  }
}

// The order matters: Sync first, so that moves made by code enter this step, and triggers last, so
// that callbacks see the transforms already updated.
void PhysicsWorld::Simulate(float seconds) {
  if (seconds <= 0.0f) return;
  Sync();
  for (auto& [rb, state] : impl_->bodies) {
    if (rb->IsKinematic()) continue;
    btRigidBody& body = *state->body;
    // Dividing by 1 + drag * seconds can slow a body but never reverse it, however large the drag.
    // With drag 1 and a step of 0.02 s, a speed of 10 becomes 10 / 1.02, about 9.8.
    if (rb->Drag() > 0.0f) body.setLinearVelocity(body.getLinearVelocity() * (1.0f / (1.0f + rb->Drag() * seconds)));
    if (rb->AngularDrag() > 0.0f)
      body.setAngularVelocity(body.getAngularVelocity() * (1.0f / (1.0f + rb->AngularDrag() * seconds)));
  }
  // With zero substeps Bullet takes a single step of exactly `seconds`, without its own time
  // accumulator or interpolation.
  impl_->world.stepSimulation(seconds, 0);
  for (auto& [rb, state] : impl_->bodies) {
    if (rb->IsKinematic()) continue;
    Transform& t = state->rigidbody->transform();
    const btTransform& pose = state->body->getWorldTransform();
    t.SetPosition(FromBt(pose.getOrigin()));
    t.SetRotation(FromBt(pose.getRotation()));
    // Read back from the transform rather than from Bullet, so rounding in the transform is not
    // mistaken for a move by the next Sync.
    state->lastPosition = t.Position();
    state->lastRotation = t.Rotation();
  }
  ReportTriggers();
}

void PhysicsWorld::ReportTriggers() {
  internal::ContactPairs<Collider> now;
  int manifolds = impl_->dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* m = impl_->dispatcher.getManifoldByIndexInternal(i);
    auto* a = static_cast<ColliderEntry*>(m->getBody0()->getUserPointer());
    auto* b = static_cast<ColliderEntry*>(m->getBody1()->getUserPointer());
    // A body without a collider has a null user pointer, and a dead ref means the collider has
    // been destroyed.
    if (!a || !b || !a->ref || !b->ref) continue;
    if (!a->collider->IsTrigger() && !b->collider->IsTrigger()) continue;
    if (!a->body && !b->body) continue;
    bool touching = false;
    // Bullet keeps manifolds for pairs that are merely close, with positive distances. Only a
    // point at zero or negative distance counts as an overlap.
    for (int j = 0; j < m->getNumContacts() && !touching; ++j) touching = m->getContactPoint(j).getDistance() <= 0.0f;
    if (touching) internal::AddContact(now, *a->collider, *b->collider);
  }
  // Contacts are gathered in full before any callback runs, so a callback that changes the world
  // cannot disturb the walk over the manifolds.
  internal::ReportContacts<TriggerReceiver, Collider>(
      impl_->pairs, std::move(now),
      {&TriggerReceiver::OnTriggerEnter, &TriggerReceiver::OnTriggerStay, &TriggerReceiver::OnTriggerExit});
}

// ---- queries ----

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers, RaycastHit* hit) {
  // Goes through RaycastAll so that layer, trigger and starts-inside filtering come before the
  // nearest hit is picked; a filtered collider in front does not block the ray.
  std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask, triggers);
  if (hits.empty()) return false;
  if (hit) *hit = hits.front();
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                 QueryTriggers triggers) {
  std::vector<RaycastHit> out;
  // Written as a negation so that NaN is refused along with zero and negative distances.
  if (!(maxDistance > 0.0f)) return out;
  Sync();
  // An infinite length would turn zero components of the direction into NaN, so it is cut to a
  // finite one.
  float length = std::min(maxDistance, kUnlimited);
  btVector3 from = ToBt(ray.origin);
  btVector3 to = ToBt(ray.origin + ray.direction * length);
  btCollisionWorld::AllHitsRayResultCallback callback(from, to);
  impl_->world.rayTest(from, to, callback);
  for (int i = 0; i < callback.m_collisionObjects.size(); ++i) {
    auto* entry = static_cast<ColliderEntry*>(callback.m_collisionObjects[i]->getUserPointer());
    if (!entry || !entry->ref) continue;
    Collider* collider = entry->collider;
    if (!LayerMask::Contains(layerMask, collider->gameObject().Layer())) continue;
    if (collider->IsTrigger() && triggers == QueryTriggers::Ignore) continue;
    float fraction = callback.m_hitFractions[i];
    if (fraction <= 0.0f) continue;  // the ray starts inside this shape
    RaycastHit h;
    h.collider = collider;
    h.point = FromBt(callback.m_hitPointWorld[i]);
    h.normal = FromBt(callback.m_hitNormalWorld[i]).normalized();
    // The fraction is relative to the cut length: 0.25 of a 40 unit ray is 10. This is a world
    // distance as long as the direction has unit length.
    h.distance = fraction * length;
    out.push_back(h);
  }
  // Bullet reports hits in no order of distance, and Raycast relies on the nearest being at the
  // front.
  std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return out;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, int layerMask,
                                                   QueryTriggers triggers) {
  std::vector<Collider*> out;
  // Zero is accepted and becomes a tiny ball, in effect a point test; negative and NaN radii find
  // nothing.
  if (!(radius >= 0.0f)) return out;
  Sync();
  btSphereShape sphere(std::max(radius, 1e-4f));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  btTransform pose;
  pose.setIdentity();
  pose.setOrigin(ToBt(center));
  probe.setWorldTransform(pose);
  struct Collect : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe = nullptr;
    std::vector<ColliderEntry*> found;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
      if (cp.getDistance() > 1e-4f) return 0;
      // Bullet may pass the probe as either side of the pair.
      const btCollisionObject* other = a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject();
      auto* entry = static_cast<ColliderEntry*>(other->getUserPointer());
      // One collider can produce several contact points, so it is added only once.
      if (entry && std::find(found.begin(), found.end(), entry) == found.end()) found.push_back(entry);
      return 0;
    }
  } collect;
  collect.probe = &probe;
  impl_->world.contactTest(&probe, collect);
  // Filtering waits until the contact test is over; a second collider on the same object is judged
  // separately, by its own trigger setting.
  for (ColliderEntry* entry : collect.found) {
    if (!entry->ref) continue;
    Collider* collider = entry->collider;
    if (!LayerMask::Contains(layerMask, collider->gameObject().Layer())) continue;
    if (collider->IsTrigger() && triggers == QueryTriggers::Ignore) continue;
    out.push_back(collider);
  }
  return out;
}

}  // namespace platform
