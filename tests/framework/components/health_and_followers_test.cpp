// Health's clamping, its report order and displays; the nearest-target search with its line of
// sight and its "nothing in range" path; the joint followers' trailing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/components/base_find_nearest.h"
#include "framework/components/health.h"
#include "framework/components/joint_follower.h"
#include "framework/tween/tweener.h"
#include "platform/capturing_log_sink.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/ui/text.h"

namespace {

using platform::GameObject;
using platform::Vector3;

// A hit of 15 against a maximum of 10 stops at 0 instead of going to -5. Listeners run in a fixed
// order: the new value first, then damage, then death.
TEST(HealthTest, DamageClampsAtZeroAndReportsChangedThenDamageThenDeath) {
    Tolm::Health health;
    std::vector<std::string> order;
    health.changed = [&](Tolm::HealthValue v) {
        order.push_back("changed " + std::to_string(v.current) + "/" + std::to_string(v.max) + " " + std::to_string(v.ratio));
    };
    health.onDamage.AddListener([&] { order.push_back("damage"); });
    health.onDeath.AddListener([&] { order.push_back("death"); });
    health.TakeDamage(15, std::string("dragon"));
    EXPECT_EQ(health.Current(), 0);
    EXPECT_EQ(order, (std::vector<std::string>{"changed 0/10 0.000000", "damage", "death"}));
    order.clear();
    // Health that is already 0 still reports death, so a listener has to cope with more than one
    // call.
    health.TakeDamage(1, 0);  // already at 0: death again
    EXPECT_EQ(order.back(), "death");

    health.cur = 8;
    order.clear();
    health.Heal(5);
    // 8 + 5 = 13 is held to the maximum of 10, and a heal sends the change report without damage
    // or death.
    EXPECT_EQ(health.Current(), 10);
    EXPECT_EQ(order, (std::vector<std::string>{"changed 10/10 1.000000"}));
}

TEST(HealthTest, DisplaysShowTheCountAndTweenTheBar) {
    platform::Engine engine;
    GameObject::Create("Tweener")->AddComponent<Tolm::Tweener>();
    Tolm::Health health;
    health.display = GameObject::Create("Label")->AddComponent<platform::ui::Text>();
    health.bar = &GameObject::Create("Bar")->transform();
    health.cur = 3;
    // cur is set beforehand and Init keeps it: the label reads 3/10, not 10/10.
    health.Init();
    EXPECT_EQ(health.display->GetText(), "3/10");
    // Twenty steps of 0.05 are one second, by which time the bar has reached 3 / 10 = 0.3. Its y
    // scale does not follow health.
    for (int i = 0; i < 20; ++i) engine.Step(0.05);
    EXPECT_NEAR(health.bar->LocalScale().x, 0.3f, 1e-4f);
    EXPECT_EQ(health.bar->LocalScale().y, 1.0f);
}

// Counts the two callbacks, so a test can see which outcome a search ended in and how often.
class Seeker : public Tolm::BaseFindNearest {
public:
    int inSight = 0, outOfSight = 0;
    void CallActionWhenObjectInVisible() override { ++inSight; }
    void CallActionWhenObjectOutVisible() override { ++outOfSight; }
};

// Layer numbers, not masks: a mask is made with 1 << number, which keeps targets and walls apart
// in the searches.
constexpr int kTargetLayer = 8, kWallLayer = 9;

GameObject* Body(const char* name, Vector3 at, int layer) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition(at);
    object->SetLayer(layer);
    object->AddComponent<platform::SphereCollider>(0.5f);
    return object;
}

TEST(BaseFindNearestTest, FindsTheNearestAndOnlyCountsItWhenNothingBlocksTheView) {
    platform::Engine engine;
    platform::CapturingLogSink logs;
    Seeker* seeker = GameObject::Create("Seeker")->AddComponent<Seeker>();
    seeker->targetMask = 1 << kTargetLayer;
    seeker->blockMask = 1 << kWallLayer;
    GameObject* head = GameObject::Create("Head");
    GameObject* near = Body("Near", {0, 0, 4}, kTargetLayer);
    Body("Far", {0, 0, 8}, kTargetLayer);
    engine.Step(0.02);

    seeker->FindVisibleTargets(&seeker->transform(), &head->transform(), 10, 0, 100);
    EXPECT_EQ(seeker->nearestObject.Get(), &near->transform());
    EXPECT_EQ(seeker->inSight, 1);
    EXPECT_FALSE(seeker->visibleTargets.empty());
    // The distance goes to the target's centre: 4, not 3.5 to the sphere's surface.
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Info, "Nearest Object: Near: Distance: 4"));  // the number text form, not "4.000000"

    GameObject* wall = GameObject::Create("Wall");
    wall->transform().SetPosition({0, 0, 2});
    // On the wall layer, so it can block the view but is not itself a candidate target, although
    // at z = 2 it is closer than Near.
    wall->SetLayer(kWallLayer);
    wall->AddComponent<platform::BoxCollider>(Vector3(4, 4, 0.2f));
    engine.Step(0.02);
    seeker->FindVisibleTargets(&seeker->transform(), &head->transform(), 10, 0, 100);
    EXPECT_EQ(seeker->nearestObject.Get(), &near->transform());  // found as nearest...
    EXPECT_TRUE(seeker->visibleTargets.empty());                 // ...but not in sight
    EXPECT_EQ(seeker->outOfSight, 1);
}

TEST(BaseFindNearestTest, NothingInRangeResetsTheOriginsRotationAndKeepsTheEarlierTarget) {
    platform::Engine engine;
    platform::CapturingLogSink logs;
    Seeker* seeker = GameObject::Create("Seeker")->AddComponent<Seeker>();
    seeker->targetMask = 1 << kTargetLayer;
    GameObject* origin = GameObject::Create("Origin");
    origin->transform().SetLocalEulerAngles({0, 45, 0});
    GameObject* earlier = GameObject::Create("Earlier");
    seeker->nearestObject = &earlier->transform();
    seeker->blockMask = 1 << kWallLayer;
    engine.Step(0.02);
    // The second transform is null, so this path must work without it. The origin is a separate
    // object from the seeker, which shows that the rotation reset is done on the transform passed
    // in.
    seeker->FindVisibleTargets(&origin->transform(), nullptr, 3, 0, 1);
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Info, "There is no Object in the given radius"));
    EXPECT_EQ(seeker->outOfSight, 1);
    EXPECT_EQ(origin->transform().LocalRotation(), platform::Quaternion::identity);
    // An old target stays in nearestObject after a search that found nothing, so a value there
    // does not prove a hit.
    EXPECT_EQ(seeker->nearestObject.Get(), &earlier->transform());
}

TEST(JointFollowerTest, DelayOneSnapsToTheOffsetAndDelayZeroNeverMoves) {
    platform::Engine engine;
    GameObject* leader = GameObject::Create("Leader");
    GameObject* tail = GameObject::Create("Tail");
    tail->transform().SetPosition({0, -1, 0});
    auto* follow = GameObject::Create("Follow")->AddComponent<JointFollower>();
    follow->joint1 = &leader->transform();
    follow->otherJoints = {platform::Ref<platform::Transform>(&tail->transform())};
    follow->delay = 1;
    // This step runs with the leader at the origin and the tail at (0, -1, 0), which makes the
    // offset (0, -1, 0).
    engine.Step(0.02);
    leader->transform().SetPosition({5, 0, 0});
    engine.Step(0.02);
    // The leader's (5, 0, 0) plus the offset; with delay 1 the whole gap is closed in one step.
    EXPECT_EQ(tail->transform().Position(), Vector3(5, -1, 0));
    // At 0 no part of the gap is closed, so the tail stays at x = 5 though the leader goes to 9.
    follow->delay = 0;
    leader->transform().SetPosition({9, 0, 0});
    engine.Step(0.02);
    EXPECT_EQ(tail->transform().Position(), Vector3(5, -1, 0));
}

}  // namespace
