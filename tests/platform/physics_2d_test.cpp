// 2D physics: trigger contacts between a kinematic body and static triggers moved by their
// transforms (the spin wheel's needle and pegs), shape casts with the layer matrix, ray casts and
// falling bodies.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/physics/trigger_receiver_2d.h"
#include "platform/time.h"
#include "platform/transform.h"

namespace platform {
namespace {

// Drives 2D physics through engine steps and static queries. Needle is a component that also
// receives trigger callbacks and logs them by the other collider's name, so a test can compare the
// exact sequence of contacts. The fixture makes the frame and the fixed step equally long, so one
// Step advances physics by one step. Casts and overlap queries are asked directly, without a step
// in between.
struct Needle : Component, TriggerReceiver2D {
  std::vector<std::string> log;
  void OnTriggerEnter2D(Collider2D& other) override { log.push_back("enter " + other.Name()); }
  void OnTriggerExit2D(Collider2D& other) override { log.push_back("exit " + other.Name()); }
};

class Physics2DTest : public ::testing::Test {
 protected:
  void SetUp() override { Time::SetFixedDeltaTime(0.02f); }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Step(0.02);
  }
  Engine engine;
};

TEST_F(Physics2DTest, TriggerContactsFollowTransformsOncePerPair) {
  GameObject* wheel = GameObject::Create("wheel");
  std::vector<GameObject*> pegs;
  for (int i = 0; i < 4; ++i) {
    GameObject* peg = GameObject::Create("peg" + std::to_string(i));
    peg->transform().SetParent(&wheel->transform());
    // Peg i sits 10 units from the hub, turned by i quarter turns, so peg0 starts at the top, at
    // (0, 10).
    Vector3 at = Quaternion::Euler(0, 0, 90.0f * i) * Vector3(0, 10, 0);
    peg->transform().SetLocalPosition(at);
    peg->AddComponent<CircleCollider2D>(0.5f)->SetIsTrigger(true);
  }
  GameObject* needleObject = GameObject::Create("needle");
  needleObject->transform().SetPosition({0, 10.5f, 0});
  // The box covers y from 10 to 11 and so overlaps peg0, which reaches up to 10.5. The pegs have
  // no body; the needle's kinematic one makes the contacts possible, and gravity does not pull it
  // away.
  needleObject->AddComponent<BoxCollider2D>(Vector2(0.2f, 1));
  needleObject->AddComponent<Rigidbody2D>()->SetBodyType(BodyType2D::Kinematic);
  Needle* needle = needleObject->AddComponent<Needle>();
  Steps(1);
  EXPECT_EQ(needle->log, std::vector<std::string>{"enter peg0"});
  // Turn the wheel back a quarter in small steps: peg0 leaves the needle and peg1 comes up to it.
  for (int i = 1; i <= 30; ++i) {
    // Three degrees move a peg about 0.52 units, less than its diameter of 1, so peg1 cannot jump
    // over the needle. At -90 degrees the turn cancels peg1's own 90 and puts it on top.
    wheel->transform().SetEulerAngles({0, 0, -3.0f * i});
    Steps(1);
  }
  EXPECT_EQ(needle->log, (std::vector<std::string>{"enter peg0", "exit peg0", "enter peg1"}));
}

TEST_F(Physics2DTest, ShapeCastHonoursTheLayerMatrixAndReportsNearestFirst) {
  int ui = LayerMask::kUILayer;
  auto wall = [](const char* name, float y, int layer) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition({0, y, 0});
    o->SetLayer(layer);
    o->AddComponent<BoxCollider2D>(Vector2(10, 1));
    return o;
  };
  wall("far", -8, 0);
  wall("near", -4, 0);
  wall("ui", -6, ui);
  GameObject* mover = GameObject::Create("mover");
  auto* box = mover->AddComponent<BoxCollider2D>(Vector2(1, 1));
  std::vector<RaycastHit2D> hits = box->Cast({0, -1}, 20);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider->Name(), "near");
  // The near wall's top is at -3.5 and the mover's underside at -0.5, which leaves 3. The ui wall
  // follows at 5 and the far one at 7.
  EXPECT_NEAR(hits[0].distance, 3, 0.02f);
  EXPECT_NEAR(hits[0].normal.y, 1, 1e-3f);
  Physics2D::IgnoreLayerCollision(0, ui);
  hits = box->Cast({0, -1}, 20);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[1].collider->Name(), "far");
  EXPECT_EQ(box->Cast({0, -1}, 2).size(), 0u);
  // The third argument limits the number of hits: near and far are both in reach, but one is
  // returned.
  EXPECT_EQ(box->Cast({0, -1}, 20, 1).size(), 1u);
}

TEST_F(Physics2DTest, RaysPointsAndFallingBodies) {
  GameObject* ground = GameObject::Create("ground");
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider2D>(Vector2(20, 1));
  GameObject* ball = GameObject::Create("ball");
  ball->transform().SetPosition({0, 3, 5});
  ball->AddComponent<CircleCollider2D>(0.5f);
  ball->AddComponent<Rigidbody2D>();
  RaycastHit2D hit = Physics2D::Raycast({0, 10}, {0, -1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->Name(), "ball");
  // The ball's top is at 3 + 0.5 = 3.5, and the ray starts at 10. Its z of 5 plays no part.
  EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
  EXPECT_EQ(Physics2D::OverlapPoint({5, -0.5f}), ground->GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);
  // This is 3 s, ample for the 2.5 unit drop and for settling with the centre one radius above the
  // ground's top at 0.
  Steps(150);
  EXPECT_NEAR(ball->transform().Position().y, 0.5f, 0.05f);
  EXPECT_FLOAT_EQ(ball->transform().Position().z, 5);  // 2D leaves z alone
}

}  // namespace
}  // namespace platform
