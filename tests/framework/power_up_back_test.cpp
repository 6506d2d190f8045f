/*
 * Fires one beat on a decorated object and follows its scale and turn through the first frame and
 * back to rest.
 */
#include "framework/effects/decor/power_up_back.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/transform.h"

namespace {

TEST(PowerUpBackTest, ABeatKicksScaleAndTurnThenDecays) {
    platform::Engine engine;
    auto* object = platform::GameObject::Create("Badge");
    object->transform().SetLocalScale({2, 2, 2});
    auto* badge = object->AddComponent<Tolm::PowerUpBack>();
    badge->ScaleCurve = platform::Curve::Linear(0, 0, 1, 0.5f);
    badge->RotationSpeed = 100.0f;
    engine.Step(0.1);
    EXPECT_FLOAT_EQ(object->transform().LocalScale().x, 2.0f);

    badge->RotateBeat();
    engine.Step(0.1);  // the beat keeps 1 - 0.1 * 2 = 0.8 of itself
    EXPECT_NEAR(badge->BeatEffectRatio, 0.8f, 1e-5f);
    // The curve maps 0.8 to 0.4, so the scale is 1.4 times the starting 2, or 2.8.
    EXPECT_NEAR(object->transform().LocalScale().x, (0.8f * 0.5f + 1.0f) * 2.0f, 1e-4f);
    EXPECT_NEAR(object->transform().LocalEulerAngles().z, 100.0f * 0.8f * 0.1f, 1e-3f);

    // 0.8 to the power of 100 is practically zero, so the original scale must return.
    for (int i = 0; i < 100; ++i) engine.Step(0.1);
    EXPECT_NEAR(object->transform().LocalScale().x, 2.0f, 1e-4f);
}

}  // namespace
