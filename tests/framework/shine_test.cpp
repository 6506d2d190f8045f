/*
 * Steps a shine effect in 0.1 s frames and watches its position, which runs from 0 to 1 in each
 * sweep and is copied to a material. A routine waits, sweeps and repeats, either a set number of
 * times or without end when looping. Stopping the routine freezes the position where it is, and a
 * restart first waits its own delay and then the normal wait.
 */
#include "framework/effects/decor/shine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/render/material.h"

namespace {

struct ShineCase {
    std::string label;
    bool loop;
    // Has no effect when loop is set: the looping case asks for 0 repeats and still sweeps.
    int repeats;
    float speed;
    int sweeps;  // -1: more than five
};

// Number of sweeps over 20 s of 0.1 s frames: a sweep starts when the position leaves 0.
int CountSweeps(const ShineCase& c, Tolm::Shine*& shineOut, platform::Engine& engine) {
    auto* object = platform::GameObject::Create("Shiny");
    auto* shine = object->AddComponent<Tolm::Shine>();
    // Assigned before the first step, so the position can be compared with the material after each
    // frame.
    shine->spriteMaterial = std::make_shared<platform::render::Material>();
    shine->loop = c.loop;
    shine->shineRepeats = c.repeats;
    shine->shineSpeed = c.speed;
    shine->shineWaitTime = 0.5f;
    shineOut = shine;
    int sweeps = 0;
    float previous = 0.0f;
    for (int i = 0; i < 200; ++i) {
        engine.Step(0.1);
        const float p = shine->shinePositon;
        EXPECT_GE(p, 0.0f);
        EXPECT_LE(p, 1.0f);
        EXPECT_EQ(shine->spriteMaterial->GetFloat(Tolm::Shine::kShinePositionName), p);
        // A sweep counts when the position is above 0 and the remembered one is 0. With positions
        // 0.4, 0.8, 0.2, 0.6 the first sweep counts at 0.4. The drop to 0.2 only resets the
        // memory, and the second sweep counts at 0.6. A position resting at 1 between sweeps adds
        // nothing.
        if (p > 0.0f && previous == 0.0f) ++sweeps;
        if (p < previous) previous = 0.0f;  // a new sweep restarts from 0
        else previous = p;
    }
    return sweeps;
}

TEST(ShineTest, SweepsAsManyTimesAsAsked) {
    const ShineCase cases[] = {
        {"two repeats", false, 2, 1.0f, 2},
        {"no repeats", false, 0, 1.0f, 0},
        {"zero speed never sweeps", false, 2, 0.0f, 0},
        {"loop repeats for ever", true, 0, 1.0f, -1},
    };
    for (const ShineCase& c : cases) {
        SCOPED_TRACE(c.label);
        platform::Engine engine;
        Tolm::Shine* shine = nullptr;
        const int sweeps = CountSweeps(c, shine, engine);
        if (c.sweeps < 0)
            EXPECT_GT(sweeps, 5);
        else
            EXPECT_EQ(sweeps, c.sweeps);
    }
}

TEST(ShineTest, StopShineHaltsTheSweepAndStartShineWaitsItsDelay) {
    platform::Engine engine;
    auto* shine = platform::GameObject::Create("Shiny")->AddComponent<Tolm::Shine>();
    shine->loop = true;
    shine->shineWaitTime = 0.5f;
    // Eight frames make 0.8 s, which is 0.3 s past the wait.
    for (int i = 0; i < 8; ++i) engine.Step(0.1);  // mid-sweep
    const float stoppedAt = shine->shinePositon;
    EXPECT_GT(stoppedAt, 0.0f);
    shine->StopShine();
    EXPECT_FALSE(shine->shineRoutine.Valid());
    for (int i = 0; i < 10; ++i) engine.Step(0.1);
    // Stopping does not return the position to 0.
    EXPECT_EQ(shine->shinePositon, stoppedAt);

    shine->StartShine(1.0f);
    EXPECT_TRUE(shine->shineRoutine.Valid());
    // The delay and the wait add up to 1.5 s. At 1.4 s nothing has moved; four more frames reach
    // 1.8 s, inside the new sweep.
    for (int i = 0; i < 14; ++i) engine.Step(0.1);  // 1 s delay + 0.5 s wait not over yet
    EXPECT_EQ(shine->shinePositon, stoppedAt);
    for (int i = 0; i < 4; ++i) engine.Step(0.1);
    EXPECT_NE(shine->shinePositon, stoppedAt);
}

TEST(ShineTest, ShineCurveIsSmootherstep) {
    EXPECT_FLOAT_EQ(Tolm::Shine::ShineCurve(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(Tolm::Shine::ShineCurve(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Tolm::Shine::ShineCurve(1.0f), 1.0f);
    // The curve is 6t^5 - 15t^4 + 10t^3. At 0.25 that is 0.005859 - 0.058594 + 0.15625 = 0.103516,
    // well below the 0.25 of a straight line.
    EXPECT_NEAR(Tolm::Shine::ShineCurve(0.25f), 0.103516f, 1e-5f);
}

}  // namespace
