#include "framework/effects/decor/mover_loop.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine.h"
#include "platform/transform.h"

namespace {

using platform::Vector3;

struct Reach {
    float lowest = 1e9f;
    float highest = -1e9f;
};

// Runs a mover for 8 s of 0.05 s frames from (2, 3, 0) along (0, 1, 0) and gives the range of its
// offset along the direction.
Reach RunMover(bool noNegatives) {
    platform::Engine engine;
    auto* object = platform::GameObject::Create("Mover");
    object->transform().SetLocalPosition({2, 3, 0});
    auto* mover = object->AddComponent<Tolm::MoverLoop>();
    mover->noNegatives = noNegatives;
    mover->speed = 2.0f;
    Reach reach;
    for (int i = 0; i < 160; ++i) {
        engine.Step(0.05);
        const Vector3 p = object->transform().LocalPosition();
        EXPECT_FLOAT_EQ(p.x, 2.0f);
        reach.lowest = std::min(reach.lowest, p.y - 3.0f);
        reach.highest = std::max(reach.highest, p.y - 3.0f);
    }
    return reach;
}

TEST(MoverLoopTest, SwingsThroughTheStartPointUnlessNoNegatives) {
    const Reach both = RunMover(false);
    EXPECT_LT(both.lowest, -0.95f);
    EXPECT_GT(both.highest, 0.95f);

    const Reach bounce = RunMover(true);
    EXPECT_GE(bounce.lowest, 0.0f);  // only to the direction side of the start point
    EXPECT_GT(bounce.highest, 0.95f);
}

TEST(MoverLoopTest, RandomEnableStandsStillForItsDrawnWait) {
    platform::Engine engine;
    auto* object = platform::GameObject::Create("Mover");
    auto* mover = object->AddComponent<Tolm::MoverLoop>();
    mover->randomEnable = true;
    mover->offset = 0.5f;  // sin(pi / 2) at t = 0: any move shows at once
    engine.Step(0.01);
    ASSERT_GE(mover->randomEnableTimeMax, 0.0f);
    ASSERT_LE(mover->randomEnableTimeMax, 1.0f);
    mover->randomEnableTimeMax = 0.5f;  // pin the draw

    for (int i = 0; i < 48; ++i) engine.Step(0.01);
    EXPECT_EQ(object->transform().LocalPosition(), Vector3::zero);
    for (int i = 0; i < 3; ++i) engine.Step(0.01);
    EXPECT_GT(object->transform().LocalPosition().y, 0.5f);
}

}  // namespace
