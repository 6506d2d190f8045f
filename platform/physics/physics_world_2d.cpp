/*
 * Keeps one Box2D body for each game object that has a live 2D collider or rigidbody, and carries
 * state both ways between those bodies and the transforms. Refresh builds an object's entry from
 * its components, the Forget functions take parts away, Sync brings moved transforms in, and
 * Simulate steps the world and writes dynamic poses out. The last pose stored in an entry ties the
 * two directions together: a transform that still matches it is left alone, so the solver's own
 * result is not fed back as a move. Queries call Sync first, then gather candidates by ray or
 * bounding box and narrow them with finer checks.
 */
#include "platform/physics/physics_world_2d.h"

#include <box2d/box2d.h>
#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "platform/engine.h"
#include "platform/internal/engine_service.h"
#include "platform/log.h"
#include "platform/math/quaternion.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/internal/box2d_body.h"
#include "platform/physics/internal/trigger_contacts.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/physics/trigger_receiver_2d.h"
#include "platform/transform.h"

namespace platform {
namespace {

b2Vec2 ToB2(Vector2 v) { return b2Vec2(v.x, v.y); }
Vector2 FromB2(const b2Vec2& v) { return Vector2(v.x, v.y); }

// Cap on the length of rays and casts, so an infinite distance still gives a finite end point when
// multiplied by the direction.
constexpr float kUnlimited = 1.0e5f;
// Smallest circle radius or box half extent, which keeps a zero size or zero scale from producing
// a degenerate Box2D shape.
constexpr float kMinExtent = 1e-3f;

// The user data is the Collider2D pointer that Refresh stored as an integer, so both places must
// use exactly this type.
Collider2D* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

float ZAngleRadians(const Transform& t) { return t.EulerAngles().z * Mathf::Deg2Rad; }

// Every fixture whose box meets the query's.
struct CollectFixtures : b2QueryCallback {
  std::vector<b2Fixture*> found;
  // Returning true tells Box2D to go on with the query; false would end it at the first fixture.
  // Collecting first also lets callers work on the results after the tree walk is over.
  bool ReportFixture(b2Fixture* fixture) override {
    found.push_back(fixture);
    return true;
  }
};

}  // namespace

// What the world holds for one object. The body and fixtures belong to the b2World, so an entry
// must not be dropped without destroying its body as well. A null rigidbody means the object has
// colliders alone and its body is static.
struct PhysicsWorld2D::BodyEntry {
  GameObject* object = nullptr;
  // Tells Sync whether the object is still alive before the raw pointer is used.
  Ref<GameObject> ref;
  b2Body* body = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  struct Fixture {
    Collider2D* collider;
    Ref<Collider2D> ref;
    b2Fixture* fixture;
  };
  std::vector<Fixture> fixtures;
  // The transform's pose and scale when body and transform last agreed. Sync compares against
  // these to detect moves made by code.
  Vector2 lastPosition;
  float lastAngle = 0.0f;
  Vector2 lastScale{1.0f, 1.0f};
};

struct PhysicsWorld2D::Impl {
  struct Filter : b2ContactFilter {
    const PhysicsWorld2D* owner = nullptr;
    // Puts the layer matrix in front of Box2D's own category, mask and group rules, which still
    // decide the pairs that the matrix lets through.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
      Collider2D* ca = ColliderOf(a);
      Collider2D* cb = ColliderOf(b);
      if (ca && cb && owner->GetIgnoreLayerCollision(ca->gameObject().Layer(), cb->gameObject().Layer())) return false;
      return b2ContactFilter::ShouldCollide(a, b);
    }
  };

  b2World world{b2Vec2(0.0f, -9.81f)};
  Filter filter;
  std::unordered_map<const GameObject*, std::unique_ptr<BodyEntry>> entries;
  // Trigger contacts kept from step to step, which ReportTriggers hands over together with the
  // newly found set.
  internal::ContactPairs<Collider2D> pairs;

  // Linear search over all entries by address. The result is null when the collider has no
  // fixture, for example because it was disabled at the last Refresh.
  b2Fixture* FixtureOf(const Collider2D& collider) {
    for (auto& [o, entry] : entries)
      for (auto& f : entry->fixtures)
        if (f.collider == &collider) return f.fixture;
    return nullptr;
  }
};

PhysicsWorld2D::PhysicsWorld2D(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {
  impl_->filter.owner = this;
  impl_->world.SetContactFilter(&impl_->filter);
  impl_->world.SetGravity(ToB2(gravity_));
  engine_.AddFrameHook(FramePhase::FixedStep, -90, [this] { Simulate(engine_.Time().FixedDeltaTime()); });
}

// Defined here because the unique_ptr needs the complete Impl to destroy it.
PhysicsWorld2D::~PhysicsWorld2D() = default;

PhysicsWorld2D& PhysicsWorld2D::Current() { return internal::EngineService<PhysicsWorld2D>::Current(); }
PhysicsWorld2D* PhysicsWorld2D::CurrentOrNull() { return internal::EngineService<PhysicsWorld2D>::CurrentOrNull(); }

void PhysicsWorld2D::SetGravity(Vector2 gravity) {
  gravity_ = gravity;
  impl_->world.SetGravity(ToB2(gravity));
}

// Sets the bit in both rows, so the matrix stays symmetric and a lookup works in either order:
// ignoring 3 and 5 sets bit 5 of ignore_[3] and bit 3 of ignore_[5]. Layers outside 0 to 31 are
// dropped, since they would overrun the array and the shift.
void PhysicsWorld2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
  auto set = [&](int x, int y) {
    if (ignore) ignore_[x] |= 1u << y;
    else ignore_[x] &= ~(1u << y);
  };
  set(a, b);
  set(b, a);
}

bool PhysicsWorld2D::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
  return (ignore_[a] >> b) & 1u;
}

int PhysicsWorld2D::GetLayerCollisionMask(int layer) const {
  if (layer < 0 || layer >= 32) return 0;
  // The rows store ignored layers, so the complement gives the colliding ones: if layer 0 ignores
  // just layer 3, its row is 8 and the mask has every bit but bit 3.
  return static_cast<int>(~ignore_[layer]);
}

PhysicsWorld2D::BodyEntry* PhysicsWorld2D::EntryOf(const GameObject& object) {
  auto it = impl_->entries.find(&object);
  return it == impl_->entries.end() ? nullptr : it->second.get();
}

// ---- membership ----

void PhysicsWorld2D::Forget(GameObject& object) {
  auto it = impl_->entries.find(&object);
  if (it == impl_->entries.end()) return;
  // Contacts are dropped by collider id while the entry still lists its fixtures. Destroying the
  // body then frees those fixtures too, so they need no separate call.
  for (auto& f : it->second->fixtures) internal::DropContacts(impl_->pairs, f.collider->InstanceId());
  impl_->world.DestroyBody(it->second->body);
  impl_->entries.erase(it);
}

// Searches by address through the stored entries instead of asking the collider for its object, so
// it does not depend on the object still being whole. The return straight after the erase matters,
// because the loop's iterator is no longer valid.
void PhysicsWorld2D::ForgetCollider(const Collider2D& collider) {
  for (auto& [o, entry] : impl_->entries) {
    auto& fixtures = entry->fixtures;
    for (auto f = fixtures.begin(); f != fixtures.end(); ++f) {
      if (f->collider != &collider) continue;
      entry->body->DestroyFixture(f->fixture);
      fixtures.erase(f);
      internal::DropContacts(impl_->pairs, collider.InstanceId());
      return;
    }
  }
}

// The entry stays, because the object's colliders may still need a body; it just turns static.
// With rigidbody cleared, a later Refresh takes the pending velocity instead of the old body's.
void PhysicsWorld2D::ForgetBody(const Rigidbody2D& body) {
  for (auto& [o, entry] : impl_->entries)
    if (entry->rigidbody == &body) {
      entry->rigidbody = nullptr;
      entry->body->SetType(b2_staticBody);
    }
}

// Throws the old body away and builds a new one, so a change to any component needs no special
// case. Motion survives if the old entry had a rigidbody. The first active rigidbody wins, and an
// object with nothing live ends up with no entry.
void PhysicsWorld2D::Refresh(GameObject& object) {
  b2Vec2 velocity(0, 0);
  float spin = 0.0f;
  bool hadBody = false;
  // Must be read before Forget, which destroys the body that holds these values.
  if (BodyEntry* old = EntryOf(object)) {
    velocity = old->body->GetLinearVelocity();
    spin = old->body->GetAngularVelocity();
    hadBody = old->rigidbody != nullptr;
  }
  Forget(object);

  Rigidbody2D* rb = nullptr;
  for (Rigidbody2D* candidate : object.GetComponents<Rigidbody2D>())
    if (candidate->IsActiveAndEnabled()) {
      rb = candidate;
      break;
    }
  std::vector<Collider2D*> live;
  for (Collider2D* c : object.GetComponents<Collider2D>())
    if (c->IsActiveAndEnabled()) live.push_back(c);
  if (!rb && live.empty()) return;

  const Transform& t = object.GetTransform();
  auto entry = std::make_unique<BodyEntry>();
  entry->object = &object;
  entry->ref = Ref<GameObject>(&object);
  entry->rigidbody = rb;
  Vector3 p = t.Position();
  Vector3 lossy = t.LossyScale();
  entry->lastPosition = Vector2(p.x, p.y);
  entry->lastAngle = ZAngleRadians(t);
  entry->lastScale = Vector2(lossy.x, lossy.y);

  b2BodyDef def;
  def.type = b2_staticBody;
  if (rb) {
    def.type = rb->BodyType() == BodyType2D::Dynamic   ? b2_dynamicBody
               : rb->BodyType() == BodyType2D::Kinematic ? b2_kinematicBody
                                                         : b2_staticBody;
    def.gravityScale = rb->GravityScale();
    def.linearDamping = rb->Drag();
    def.angularDamping = rb->AngularDrag();
    def.fixedRotation = rb->FreezeRotation();
  }
  def.position = b2Vec2(p.x, p.y);
  def.angle = entry->lastAngle;
  // Bodies stay awake, so none has to be woken when code moves a transform or changes its
  // surroundings.
  def.allowSleep = false;
  entry->body = impl_->world.CreateBody(&def);

  // Sizes use the absolute scale, while the offset keeps its sign so that mirroring moves the
  // shape to the other side. With scale x of -2, an offset of 0.5 becomes -1 and a width of 1
  // becomes a half extent of 1.
  float sx = std::fabs(lossy.x), sy = std::fabs(lossy.y);
  for (Collider2D* c : live) {
    Collider2D::Shape shape = c->GetShape();
    b2FixtureDef fd;
    b2PolygonShape box;
    b2CircleShape circle;
    Vector2 centre(shape.offset.x * lossy.x, shape.offset.y * lossy.y);
    if (shape.kind == Collider2D::Shape::Kind::Circle) {
      // A circle cannot become an ellipse, so the larger axis decides: radius 0.5 under scale (2,
      // 3) gives 1.5.
      circle.m_radius = std::max(std::fabs(shape.radius) * std::max(sx, sy), kMinExtent);
      circle.m_p = ToB2(centre);
      fd.shape = &circle;
    } else {
      box.SetAsBox(std::max(std::fabs(shape.size.x) * sx * 0.5f, kMinExtent),
                   std::max(std::fabs(shape.size.y) * sy * 0.5f, kMinExtent), ToB2(centre), 0.0f);
      fd.shape = &box;
    }
    fd.isSensor = c->IsTrigger();
    fd.density = 1.0f;
    fd.friction = 0.4f;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(c);
    b2Fixture* fixture = entry->body->CreateFixture(&fd);
    entry->fixtures.push_back({c, Ref<Collider2D>(c), fixture});
  }
  // The fixtures' density of 1 gives a mass from area alone, so it is replaced by the rigidbody's
  // mass and the inertia is scaled by the same ratio. A 2 by 3 box weighs 6; a wanted mass of 12
  // gives a scale of 2 and doubles the inertia. A computed mass of 0 keeps the scale at 1 to avoid
  // dividing by zero. This has to follow CreateFixture, which recomputes the mass.
  if (rb && rb->BodyType() == BodyType2D::Dynamic) {
    b2MassData mass;
    entry->body->GetMassData(&mass);
    float scale = mass.mass > 0.0f ? rb->Mass() / mass.mass : 1.0f;
    mass.mass = rb->Mass();
    mass.I *= scale;
    entry->body->SetMassData(&mass);
    entry->body->SetLinearVelocity(hadBody ? velocity : ToB2(rb->pendingVelocity_));
    entry->body->SetAngularVelocity(hadBody ? spin : rb->pendingAngularVelocity_ * Mathf::Deg2Rad);
  }
  // Pending velocities are used up once, so a later rebuild does not apply them again.
  if (rb) {
    rb->pendingVelocity_ = Vector2::zero;
    rb->pendingAngularVelocity_ = 0.0f;
  }
  impl_->entries[&object] = std::move(entry);
}

// ---- stepping ----

void PhysicsWorld2D::Sync() {
  std::vector<GameObject*> rescaled;
  std::vector<const GameObject*> gone;
  for (auto& [o, entry] : impl_->entries) {
    if (!entry->ref) {
      gone.push_back(o);
      continue;
    }
    const Transform& t = entry->object->GetTransform();
    Vector3 lossy = t.LossyScale();
    // Scale is baked into the fixtures, so a change needs a rebuild, which reads the position and
    // angle afresh too. The limit is on the squared length, so 1e-12 means a difference of about
    // 1e-6.
    if ((Vector2(lossy.x, lossy.y) - entry->lastScale).sqrMagnitude() > 1e-12f) {
      rescaled.push_back(entry->object);
      continue;
    }
    Vector3 p = t.Position();
    float angle = ZAngleRadians(t);
    Vector2 xy(p.x, p.y);
    if ((xy - entry->lastPosition).sqrMagnitude() <= 1e-12f && std::fabs(angle - entry->lastAngle) <= 1e-7f) continue;
    entry->body->SetTransform(ToB2(xy), angle);
    entry->lastPosition = xy;
    entry->lastAngle = angle;
  }
  // The object is gone, so its pointer serves purely as a map key here and is not followed.
  for (const GameObject* o : gone) {
    auto it = impl_->entries.find(o);
    impl_->world.DestroyBody(it->second->body);
    impl_->entries.erase(it);
  }
  for (GameObject* o : rescaled) Refresh(*o);
}

void PhysicsWorld2D::Simulate(float seconds) {
  if (seconds <= 0.0f) return;
  Sync();
  // 8 velocity and 3 position iterations of the solver.
  impl_->world.Step(seconds, 8, 3);
  for (auto& [o, entry] : impl_->entries) {
    // Static and kinematic bodies are skipped: their transforms lead and the bodies follow through
    // Sync.
    if (!entry->rigidbody || entry->body->GetType() != b2_dynamicBody) continue;
    Transform& t = entry->object->GetTransform();
    b2Vec2 xy = entry->body->GetPosition();
    Vector3 p = t.Position();
    t.SetPosition(Vector3(xy.x, xy.y, p.z));
    Vector3 e = t.EulerAngles();
    t.SetEulerAngles(Vector3(e.x, e.y, entry->body->GetAngle() * Mathf::Rad2Deg));
    // Read back from the transform instead of copied from the body, since Euler angles may come
    // back in another range than Box2D's unbounded angle. Storing the raw angle could make the
    // next Sync see a move that nobody made.
    Vector3 now = t.Position();
    entry->lastPosition = Vector2(now.x, now.y);
    entry->lastAngle = ZAngleRadians(t);
  }
  ReportTriggers();
}

// Finds trigger overlaps itself instead of listening to Box2D contacts: each sensor queries by
// box, then the exact shapes are tested.
void PhysicsWorld2D::ReportTriggers() {
  internal::ContactPairs<Collider2D> now;
  for (auto& [o, entry] : impl_->entries) {
    for (auto& f : entry->fixtures) {
      if (!f.fixture->IsSensor() || !f.ref) continue;
      CollectFixtures query;
      impl_->world.QueryAABB(&query, f.fixture->GetAABB(0));
      for (b2Fixture* other : query.found) {
        if (other->GetBody() == entry->body) continue;
        Collider2D* oc = ColliderOf(other);
        BodyEntry* otherEntry = oc ? EntryOf(oc->gameObject()) : nullptr;
        if (!oc || !otherEntry) continue;
        // At least one side needs a rigidbody; two plain colliders do not report to each other.
        if (!entry->rigidbody && !otherEntry->rigidbody) continue;
        if (b2TestOverlap(f.fixture->GetShape(), 0, other->GetShape(), 0, entry->body->GetTransform(),
                          other->GetBody()->GetTransform()))
          internal::AddContact(now, *f.collider, *oc);
      }
    }
  }
  internal::ReportContacts<TriggerReceiver2D, Collider2D>(
      impl_->pairs, std::move(now),
      {&TriggerReceiver2D::OnTriggerEnter2D, &TriggerReceiver2D::OnTriggerStay2D, &TriggerReceiver2D::OnTriggerExit2D});
}

// ---- queries ----

RaycastHit2D PhysicsWorld2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  RaycastHit2D best;
  Vector2 d = direction.normalized();
  // Written as a negated comparison so that NaN is refused as well as zero and negative distances.
  // A zero direction has no ray to cast.
  if (!(distance > 0.0f) || d.sqrMagnitude() == 0.0f) return best;
  Sync();
  float length = std::min(distance, kUnlimited);
  struct Cast : b2RayCastCallback {
    const PhysicsWorld2D* owner;
    int mask;
    RaycastHit2D* best;
    float length;
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      Collider2D* c = ColliderOf(fixture);
      // Returning -1 makes Box2D pass over this fixture and leave the ray at its current length.
      if (!c || !LayerMask::Contains(mask, c->gameObject().Layer())) return -1.0f;
      if (fixture->IsSensor() && !owner->QueriesHitTriggers()) return -1.0f;
      best->collider = c;
      best->point = FromB2(point);
      best->centroid = best->point;
      best->normal = FromB2(normal);
      best->fraction = fraction;
      // Box2D reports a fraction of the ray: 0.25 of a length of 10 is a distance of 2.5. Since
      // the ray is clipped to each accepted hit, the last one written is the nearest.
      best->distance = fraction * length;
      return fraction;  // clip to the nearest so far
    }
  } cast;
  cast.owner = this;
  cast.mask = layerMask;
  cast.best = &best;
  cast.length = length;
  impl_->world.RayCast(&cast, ToB2(origin), ToB2(origin + d * length));
  return best;
}

// A tiny box around the point picks the candidates, and TestPoint decides. When several colliders
// match, the first in the tree's order is returned, with no regard to depth or distance.
Collider2D* PhysicsWorld2D::OverlapPoint(Vector2 point, int layerMask) {
  Sync();
  CollectFixtures query;
  b2AABB box;
  box.lowerBound = b2Vec2(point.x - 1e-4f, point.y - 1e-4f);
  box.upperBound = b2Vec2(point.x + 1e-4f, point.y + 1e-4f);
  impl_->world.QueryAABB(&query, box);
  for (b2Fixture* f : query.found) {
    Collider2D* c = ColliderOf(f);
    if (!c || !LayerMask::Contains(layerMask, c->gameObject().Layer())) continue;
    if (f->IsSensor() && !queriesHitTriggers_) continue;
    if (f->TestPoint(ToB2(point))) return c;
  }
  return nullptr;
}

// Asks about one given collider, so neither layers nor the trigger setting matter. False when it
// has no fixture.
bool PhysicsWorld2D::OverlapPoint(const Collider2D& collider, Vector2 point) {
  Sync();
  b2Fixture* f = impl_->FixtureOf(collider);
  return f && f->TestPoint(ToB2(point));
}

// Sweeps the collider's own shape along the direction and returns the hits nearest first. A
// distance of 0 is allowed and reports what already overlaps.
std::vector<RaycastHit2D> PhysicsWorld2D::Cast(const Collider2D& collider, Vector2 direction, float distance,
                                               int maxHits) {
  std::vector<RaycastHit2D> hits;
  Vector2 d = direction.normalized();
  if (maxHits <= 0 || d.sqrMagnitude() == 0.0f || !(distance >= 0.0f)) return hits;
  Sync();
  b2Fixture* self = impl_->FixtureOf(collider);
  if (!self) return hits;
  float length = std::min(distance, kUnlimited);
  b2Vec2 translation = ToB2(d * length);
  b2AABB swept = self->GetAABB(0);
  b2AABB moved = swept;
  moved.lowerBound += translation;
  moved.upperBound += translation;
  // The union of the start and end boxes covers the whole path: a box over x 0 to 1 moved by 5
  // searches x 0 to 6.
  swept.Combine(moved);
  CollectFixtures query;
  impl_->world.QueryAABB(&query, swept);
  int mask = GetLayerCollisionMask(collider.gameObject().Layer());
  const b2Transform& xfB = self->GetBody()->GetTransform();
  // Centre of the moving shape in world space, from which each hit's centroid is derived.
  b2Vec2 centreB = b2Mul(xfB, self->GetShape()->GetType() == b2Shape::e_circle
                                  ? static_cast<const b2CircleShape*>(self->GetShape())->m_p
                                  : static_cast<const b2PolygonShape*>(self->GetShape())->m_centroid);
  for (b2Fixture* other : query.found) {
    if (other->GetBody() == self->GetBody()) continue;
    Collider2D* c = ColliderOf(other);
    if (!c || &c->gameObject() == &collider.gameObject()) continue;
    if (!LayerMask::Contains(mask, c->gameObject().Layer())) continue;
    if (other->IsSensor() && !queriesHitTriggers_) continue;
    const b2Transform& xfA = other->GetBody()->GetTransform();
    RaycastHit2D hit;
    hit.collider = c;
    // A shape already touching at the start counts as a hit at distance 0, with the normal facing
    // back against the cast.
    if (b2TestOverlap(other->GetShape(), 0, self->GetShape(), 0, xfA, xfB)) {
      hit.point = FromB2(centreB);
      hit.centroid = hit.point;
      hit.normal = -d;
      hits.push_back(hit);
      continue;
    }
    b2ShapeCastInput input;
    input.proxyA.Set(other->GetShape(), 0);
    input.proxyB.Set(self->GetShape(), 0);
    input.transformA = xfA;
    input.transformB = xfB;
    input.translationB = translation;
    b2ShapeCastOutput output;
    // Lambda is the fraction of the translation covered at contact, so a value above 1 lies past
    // the end.
    if (!b2ShapeCast(&output, &input) || output.lambda > 1.0f) continue;
    hit.point = FromB2(output.point);
    hit.normal = FromB2(output.normal);
    hit.fraction = output.lambda;
    hit.distance = output.lambda * length;
    hit.centroid = FromB2(centreB + output.lambda * translation);
    hits.push_back(hit);
  }
  // Hits at equal distance keep the order in which the query found them. Sorting before the cut
  // ensures that the farthest are the ones dropped.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
  if (static_cast<int>(hits.size()) > maxHits) hits.resize(static_cast<std::size_t>(maxHits));
  return hits;
}

}  // namespace platform

namespace platform {

// Looks up the body without creating a world, and gives null when there is no world or no entry.
// The pointer lasts until the object's next Refresh or Forget, so it should not be kept.
b2Body* Box2DBodyOf(const GameObject& object) {
  PhysicsWorld2D* world = PhysicsWorld2D::CurrentOrNull();
  if (!world) return nullptr;
  PhysicsWorld2D::BodyEntry* entry = world->EntryOf(object);
  return entry ? entry->body : nullptr;
}

}  // namespace platform
