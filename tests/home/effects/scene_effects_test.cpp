// Scene effects: the particle speed follows its curve over the effect's time with keys kept in
// 0..1; the restart clears the particles; the developer search finds the same records both ways.
#include <gtest/gtest.h>

#include "home/effects/anim_event.h"
#include "home/effects/particle_speed_curve_control.h"
#include "home/settings/performance_test.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace {

TEST(ParticleSpeedCurveControlTest, SpeedFollowsTheCurveAndKeysStayInsideZeroToOne) {
    platform::Engine engine;
    platform::GameObject* object = platform::GameObject::Create("Fx");
    auto* fx = object->AddComponent<platform::ParticleSystem>();
    fx->emissionRate = 50;
    auto* control = object->AddComponent<ParticleSpeedCurveControl>();
    // The line runs from speed 1 to speed 10, so a speed above 1 later on shows that the effect
    // has moved along it.
    control->speedCurve = platform::Curve::Linear(-0.5f, 1.0f, 1.5f, 10.0f);  // both keys outside 0..1
    engine.Step(0.1);
    for (const platform::Keyframe& key : control->speedCurve.Keys()) {
        EXPECT_GE(key.time, 0.0f);
        EXPECT_LE(key.time, 1.0f);
    }
    for (int i = 0; i < 30; ++i) engine.Step(0.1);
    EXPECT_GT(fx->simulationSpeed, 1.0f);
    // The curve is read at the effect's own time divided by 10 and held at 1: a time of 4 reads it
    // at 0.4, and a time of 10 or more at its last point.
    EXPECT_FLOAT_EQ(fx->simulationSpeed, control->speedCurve.Evaluate(std::min(fx->Time() / 10.0f, 1.0f)));

    control->RestartSimulation();
    EXPECT_EQ(fx->ParticleCount(), 0);
    EXPECT_TRUE(fx->IsPlaying());
}

TEST(AnimEventTest, PlayFxPlaysItsEffectAndToleratesNone) {
    platform::Engine engine;
    auto* event = platform::GameObject::Create("Event")->AddComponent<AnimEvent>();
    // No effect is set yet, so this call must simply return.
    event->PlayFx();
    auto* fx = platform::GameObject::Create("Fx")->AddComponent<platform::ParticleSystem>();
    // The effect is kept from starting by itself and is also stopped, so if it plays at the end,
    // PlayFx started it.
    fx->playOnAwake = false;
    fx->Stop();
    event->fx = fx;
    event->PlayFx();
    EXPECT_TRUE(fx->IsPlaying());
}

#if CARDGAME_DEVELOPER
TEST(PerformanceTestTest, BothSearchesFindTheSameSpecialRecords) {
    std::vector<CardPackUI> records(1001);
    // Indexes 0, 3, 6 and so on up to 999 are special, which makes 334 of the 1001 records.
    // Checking that size keeps two equally empty results from passing as a match.
    for (std::size_t i = 0; i < records.size(); ++i) records[i].isSpecial = i % 3 == 0;
    EXPECT_EQ(PerformanceTest::FindSpecial(records), PerformanceTest::FindSpecialParallel(records));
    EXPECT_EQ(PerformanceTest::FindSpecial(records).size(), 334u);
}
#endif

}  // namespace

#include "home/effects/uv_scroll.h"

namespace {

TEST(UVscrollTest, TakesItsRendererAndLeavesItAsItIs) {
    platform::Engine engine;
    platform::GameObject* object = platform::GameObject::Create("Water");
    auto* renderer = object->AddComponent<platform::render::WorldRenderer>();
    // The scroll is added to the object that already has the renderer and is given no reference by
    // hand, so the one checked below is the one it found itself.
    auto* scroll = object->AddComponent<UVscroll>();
    // The colour is read before the step, so a change made by the scroll's first frame would show.
    const platform::Color before = renderer->GetColor();
    engine.Step(0.5);
    EXPECT_EQ(scroll->rend.Get(), renderer);
    EXPECT_EQ(renderer->GetColor(), before);
    EXPECT_EQ(scroll->scrollSpeedX, 0.5f);
}

}  // namespace
