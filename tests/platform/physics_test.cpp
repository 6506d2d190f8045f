// 3D physics: ray casts by layer, length and triggers, overlap queries, trigger contacts, and rigid
// bodies falling, resting, being pushed and held kinematic.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/trigger_receiver.h"
#include "platform/time.h"
#include "platform/transform.h"

namespace platform {
namespace {

// Checks 3D queries, trigger contacts and rigid bodies in small scenes built by the fixture. Box
// places a collider on a layer, and Seconds or direct engine steps let physics run, while ray
// casts and overlap queries answer at once from the current transforms. TriggerLog writes enter
// and exit events as its own name plus the other object's tag. Loggers that share one vector also
// reveal the order between objects. Its log pointer must be set before the first contact, because
// the callbacks use it unchecked.
struct TriggerLog : Component, TriggerReceiver {
  std::vector<std::string>* log = nullptr;
  void OnTriggerEnter(Collider& other) override { log->push_back(Name() + " enter " + other.gameObject().Tag()); }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { log->push_back(Name() + " exit " + other.gameObject().Tag()); }
  int stays = 0;
};

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Define returns a layer index, not a mask, so a query has to shift it, as in 1 << ground.
    card = LayerMask::Define("Card");
    ground = LayerMask::Define("Ground");
    Time::SetFixedDeltaTime(0.02f);
  }
  GameObject* Box(const char* name, Vector3 position, Vector3 size, int layer = 0) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(position);
    o->SetLayer(layer);
    o->AddComponent<BoxCollider>(size);
    return o;
  }
  void Seconds(float s) {
    // Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number does not
    // lose one: 0.2 s gives 10 frames.
    int frames = static_cast<int>(s / 0.02f + 0.5f);
    for (int i = 0; i < frames; ++i) engine.Step(0.02);
  }

  Engine engine;
  int card = 0, ground = 0;
};

TEST_F(PhysicsTest, RayCastsFilterByLayerAndLength) {
  GameObject* c = Box("card", {0, 0, 5}, {2, 2, 0.2f}, card);
  GameObject* g = Box("ground", {0, 0, 10}, {10, 10, 1}, ground);
  Ray ray({0, 0, 0}, {0, 0, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ray, &hit));
  EXPECT_EQ(&hit.collider->gameObject(), c);
  // The card is 0.2 thick around z = 5, so its front face is at 4.9. The ground's is at 10 - 0.5 =
  // 9.5.
  EXPECT_NEAR(hit.distance, 4.9f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
  // The mask leaves out the card's layer, so the ray passes through the nearer card.
  ASSERT_TRUE(Physics::Raycast(ray, &hit, Mathf::Infinity, 1 << ground));
  EXPECT_EQ(&hit.collider->gameObject(), g);
  EXPECT_NEAR(hit.point.z, 9.5f, 1e-3f);
  // A length of 4 ends before the card's face at 4.9.
  EXPECT_FALSE(Physics::Raycast(ray, &hit, 4.0f));
  EXPECT_FALSE(Physics::Raycast(ray, &hit, Mathf::Infinity, LayerMask::GetMask({"UI"})));
  std::vector<RaycastHit> all = Physics::RaycastAll(ray);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(&all[0].collider->gameObject(), c);
  EXPECT_EQ(&all[1].collider->gameObject(), g);
  // A collider moved by code is where the next query looks.
  c->transform().SetPosition({50, 0, 5});
  // No step runs between the move and this query, so the query itself must take account of the new
  // position.
  ASSERT_TRUE(Physics::Raycast(ray, &hit));
  EXPECT_EQ(&hit.collider->gameObject(), g);
  // A deactivated object is not hit.
  g->SetActive(false);
  EXPECT_FALSE(Physics::Raycast(ray, &hit));
}

TEST_F(PhysicsTest, TriggersAreHitOnlyWhenAsked) {
  GameObject* zone = Box("zone", {0, 0, 5}, {2, 2, 2});
  zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
  Box("wall", {0, 0, 10}, {4, 4, 1});
  RaycastHit hit;
  // By default the ray passes through the trigger at z = 4 to 6 and reaches the wall. With
  // Collide, the nearer zone wins.
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), &hit));
  EXPECT_EQ(hit.collider->gameObject().Name(), "wall");
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), &hit, Mathf::Infinity, LayerMask::kEverything,
                               QueryTriggers::Collide));
  EXPECT_EQ(hit.collider->gameObject().Name(), "zone");
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 5}, 0.5f).size(), 0u);
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 5}, 0.5f, LayerMask::kEverything, QueryTriggers::Collide).size(), 1u);
}

TEST_F(PhysicsTest, OverlapSphereFindsTouchingColliders) {
  Box("a", {0, 0, 0}, {1, 1, 1});
  GameObject* b = GameObject::Create("b");
  b->transform().SetPosition({3, 0, 0});
  b->AddComponent<SphereCollider>(1.0f);
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.1f).size(), 1u);  // inside the box
  // The query spans x from 0.3 to 2.7. Box a ends at 0.5 and sphere b begins at 2, so both are
  // touched.
  EXPECT_EQ(Physics::OverlapSphere({1.5f, 0, 0}, 1.2f).size(), 2u);
  EXPECT_EQ(Physics::OverlapSphere({10, 0, 0}, 1).size(), 0u);
}

TEST_F(PhysicsTest, TriggerEnterAndExitOncePerPair) {
  std::vector<std::string> log;
  GameObject* gate = Box("gate", {0, 0, 5}, {4, 4, 1});
  gate->SetTag("Gate");
  gate->GetComponent<BoxCollider>()->SetIsTrigger(true);
  gate->AddComponent<TriggerLog>()->log = &log;
  GameObject* player = Box("player", {0, 0, 0}, {1, 1, 1});
  player->SetTag("Player");
  auto* body = player->AddComponent<Rigidbody>();
  // Kinematic, so only the loop below moves the player; the body is still needed for the gate to
  // notice it.
  body->SetIsKinematic(true);
  auto* heard = player->AddComponent<TriggerLog>();
  heard->log = &log;
  // Gate and player overlap while the player's z is between 4 and 6, about ten steps. That gives
  // several stays but a single enter and exit for each side.
  for (int i = 0; i <= 50; ++i) {  // through the gate, 0.2 per fixed step
    player->transform().SetPosition({0, 0, 0.2f * i});
    engine.Step(0.02);
  }
  EXPECT_EQ(log, (std::vector<std::string>{"gate enter Player", "player enter Gate", "gate exit Player",
                                           "player exit Gate"}));
  EXPECT_GT(heard->stays, 2);
}

TEST_F(PhysicsTest, NoTriggerContactWithoutABody) {
  std::vector<std::string> log;
  GameObject* zone = Box("zone", {0, 0, 0}, {4, 4, 4});
  zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
  zone->AddComponent<TriggerLog>()->log = &log;
  // The two boxes overlap completely, but neither has a Rigidbody, so no contact is reported.
  Box("static", {0, 0, 0}, {1, 1, 1});
  Seconds(0.2f);
  EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsTest, ABodyFallsAndRestsOnTheGround) {
  Box("ground", {0, -0.5f, 0}, {20, 1, 20});
  GameObject* box = Box("box", {0, 5, 0}, {1, 1, 1});
  auto* body = box->AddComponent<Rigidbody>();
  Seconds(0.5f);
  // Free fall covers 0.5 * 9.81 * 0.25 = 1.23 units in half a second. The factor 0.9 leaves room
  // for stepwise integration, so the box must be below about 3.9.
  EXPECT_LT(box->transform().Position().y, 5 - 0.5f * 9.81f * 0.25f * 0.9f);  // falling as gravity says
  EXPECT_LT(body->Velocity().y, -4);
  Seconds(3);
  // The ground's top is at y = 0, so a unit cube rests with its centre at 0.5.
  EXPECT_NEAR(box->transform().Position().y, 0.5f, 0.06f);
  EXPECT_NEAR(body->Velocity().magnitude(), 0, 0.05f);
}

TEST_F(PhysicsTest, KinematicBodiesHoldAndDynamicOnesTakeImpulses) {
  GameObject* held = Box("held", {0, 5, 0}, {1, 1, 1});
  auto* heldBody = held->AddComponent<Rigidbody>();
  heldBody->SetIsKinematic(true);
  GameObject* pushed = Box("pushed", {10, 5, 0}, {1, 1, 1});
  auto* pushedBody = pushed->AddComponent<Rigidbody>();
  pushedBody->SetUseGravity(false);
  pushedBody->SetMass(2);
  // An impulse changes velocity by impulse over mass, 4 / 2 = 2, and does so before any step. The
  // mass must therefore be set first.
  pushedBody->AddForce({4, 0, 0}, ForceMode::Impulse);
  EXPECT_NEAR(pushedBody->Velocity().x, 2, 1e-4f);
  Seconds(1);
  EXPECT_NEAR(held->transform().Position().y, 5, 1e-5f);
  // With gravity off and no drag set yet, 2 units a second carry it from 10 to 12.
  EXPECT_NEAR(pushed->transform().Position().x, 12, 0.05f);
  pushedBody->SetDrag(5);
  Seconds(1);
  // A drag of 5 leaves roughly 2 * e^-5 = 0.013 after one second.
  EXPECT_LT(pushedBody->Velocity().x, 0.05f);
  heldBody->SetIsKinematic(false);  // let go: it falls
  Seconds(0.5f);
  // Released from 5, it falls about 1.2 units in half a second, to about 3.8.
  EXPECT_LT(held->transform().Position().y, 4);
}

TEST_F(PhysicsTest, ScaledAndTurnedShapesFollowTheirTransform) {
  GameObject* plank = Box("plank", {0, 0, 5}, {1, 1, 1});
  plank->transform().SetLocalScale({6, 1, 1});
  RaycastHit hit;
  // The scale stretches the unit box to x = -3 to 3, so a ray at 2.5 hits.
  EXPECT_TRUE(Physics::Raycast(Ray({2.5f, 0, 0}, {0, 0, 1}), &hit));
  plank->transform().SetEulerAngles({0, 90, 0});  // now long along z
  EXPECT_FALSE(Physics::Raycast(Ray({2.5f, 0, 0}, {0, 0, 1}), &hit));
  EXPECT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), &hit));
  // Turned, the plank covers z from 2 to 8 and only half a unit either side of x = 0.
  EXPECT_NEAR(hit.distance, 2, 1e-3f);
  // The bounds follow the world axes after scale and rotation: half of the length 6 now lies along
  // z.
  EXPECT_NEAR(plank->GetComponent<BoxCollider>()->GetBounds().extents.z, 3, 1e-4f);
}

}  // namespace
}  // namespace platform
