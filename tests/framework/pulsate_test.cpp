/*
 * Steps an engine in tenths of a second and compares an object's scale with a sine of the engine's
 * clock, once after a pop-in animation and once from a custom starting scale. The object stays
 * inactive while its components are configured, so enabling it starts the timing with the final
 * settings.
 */
#include "framework/effects/decor/pulsate.h"

#include <gtest/gtest.h>

#include <cmath>

#include "framework/tween/tweener.h"
#include "platform/engine.h"
#include "platform/transform.h"
#include "platform/time.h"

namespace {

using platform::Vector3;

class PulsateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Created before the object under test, so a tweener is there for the pop-in.
        platform::GameObject::Create("Tweener")->AddComponent<Tolm::Tweener>();
        object = platform::GameObject::Create("Badge");
        object->SetActive(false);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(0.1);
    }
    float ScaleX() const { return object->transform().LocalScale().x; }
    static float Pulse(float base) { return base + 0.1f * std::sin(platform::Time::TimeSinceStart()); }

    platform::Engine engine;
    platform::GameObject* object = nullptr;
};

TEST_F(PulsateTest, WithAnAppearerWaitsForThePopInThenPulsesAroundUnitScale) {
    auto* pop = object->AddComponent<Tolm::Appearer>();
    pop->duration = 0.3f;
    pop->appearAfter = 0.2f;
    auto* pulsate = object->AddComponent<Tolm::Pulsate>();
    pulsate->delay = 0.5f;
    object->SetActive(true);

    // The pop-in ends at 0.2 + 0.3 = 0.5 s and the pulse's own delay adds 0.5 s, so pulsing starts
    // near 1.0 s.
    Frames(9);  // 0.9 s: the pop-in has ended at unit scale and the pulse has not begun
    EXPECT_NEAR(ScaleX(), 1.0f, 1e-4f);
    Frames(3);
    EXPECT_NEAR(ScaleX(), Pulse(1.0f), 1e-4f);
    Frames(7);
    EXPECT_NEAR(ScaleX(), Pulse(1.0f), 1e-4f);
}

TEST_F(PulsateTest, WithoutAnAppearerPulsesAroundTheScaleItWasEnabledWith) {
    object->transform().SetLocalScale({2, 2, 2});
    auto* pulsate = object->AddComponent<Tolm::Pulsate>();
    pulsate->delay = 0.5f;
    pulsate->oneSided = true;
    pulsate->ratio = {1, 0, 1};
    pulsate->speed = 3.0f;
    object->SetActive(true);

    // Five frames make up exactly the 0.5 s delay, so the scale is still untouched.
    Frames(5);
    EXPECT_EQ(object->transform().LocalScale(), Vector3(2, 2, 2));
    Frames(3);
    const float s = 0.1f * std::fabs(std::sin(platform::Time::TimeSinceStart() * 3.0f));
    // Guards the checks below: with a zero offset they would pass even if nothing pulsed.
    EXPECT_GT(s, 0.0f);
    const Vector3 scale = object->transform().LocalScale();
    EXPECT_NEAR(scale.x, 2.0f + s, 1e-4f);
    // The ratio's y is 0, which keeps that axis at its base scale.
    EXPECT_FLOAT_EQ(scale.y, 2.0f);
    EXPECT_NEAR(scale.z, 2.0f + s, 1e-4f);
}

}  // namespace
