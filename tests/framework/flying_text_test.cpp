/*
 * Follows a floating text from the tap that spawns it to its removal. TapSpawnFlyText copies the
 * template under the parent, gives the copy a random negative number and passes on its duration.
 * FlyingText on the copy then raises, fades and shrinks it as frames are stepped, and removes it
 * when the time is up.
 */
#include "framework/effects/decor/flying_text.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/effects/decor/tap_spawn_fly_text.h"
#include "platform/engine.h"
#include "platform/transform.h"
#include "platform/ui/rect_transform.h"

namespace {

using platform::Vector3;

// A floating-text template (label + FlyingText, scale 2) and a tap spawner above it.
class FlyingTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* rect = platform::ui::RectTransform::Create("FlyText");
        rect->gameObject().AddComponent<platform::ui::Text>();
        // A start scale other than 1 shows that shrinking is relative to the template's own size.
        rect->SetLocalScale({2, 2, 1});
        rect->gameObject().AddComponent<Tolm::FlyingText>();
        flyTemplate = &rect->gameObject();
        parent = &platform::GameObject::Create("Texts")->transform();
        auto* spawnerObject = platform::GameObject::Create("Tapper");
        spawnerObject->transform().SetPosition({3, 4, 5});
        spawner = spawnerObject->AddComponent<Tolm::TapSpawnFlyText>();
        spawner->flyTextTemplate = flyTemplate;
        spawner->parent = parent;
        spawner->speedFlyText = 1.0f;
        spawner->duration = 2.0f;
    }

    platform::Engine engine;
    platform::GameObject* flyTemplate = nullptr;
    platform::Transform* parent = nullptr;
    Tolm::TapSpawnFlyText* spawner = nullptr;
};

TEST_F(FlyingTextTest, TapSpawnsANegativeNumberOneUnitAboveUnderTheParent) {
    // The number and the sideways drift are random, so the ranges are checked over twenty copies.
    for (int i = 0; i < 20; ++i) spawner->SpawnFlyText();
    ASSERT_EQ(parent->ChildCount(), 20u);
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        auto& copy = parent->GetChild(i);
        // The spawner stands at (3, 4, 5), so only y is raised.
        EXPECT_EQ(copy.Position(), Vector3(3, 5, 5));
        const int value = std::stoi(copy.GetComponent<platform::ui::Text>()->GetText());
        EXPECT_GE(value, -98);
        EXPECT_LE(value, -1);
        const auto* text = copy.GetComponent<Tolm::FlyingText>();
        EXPECT_EQ(text->duration, 2.0f);
        EXPECT_GE(text->randomPosX.x, -1.0f);
        EXPECT_LE(text->randomPosX.x, 1.0f);
    }
}

TEST_F(FlyingTextTest, WithDurationTwoLivesAboutTwoSecondsFadingAndShrinkingToHalf) {
    spawner->SpawnFlyText();
    // The reference turns false once the object is destroyed, which makes the last check possible.
    // The plain label pointer must not be used after that.
    platform::Ref<platform::Transform> flyer = &parent->GetChild(0);
    auto* label = flyer->GetComponent<platform::ui::Text>();
    const float startY = flyer->Position().y;
    for (int i = 0; i < 19; ++i) engine.Step(0.1);  // 1.9 s
    ASSERT_TRUE(flyer);
    // 1.9 s of 2 s is 95 %, which leaves 0.05 of the alpha. The scale loses half of that share: 1
    // - 0.475 = 0.525 of the starting 2.
    EXPECT_NEAR(label->GetColor().a, 0.05f, 1e-3f);
    EXPECT_NEAR(flyer->LocalScale().x, 2.0f * 0.525f, 1e-3f);
    EXPECT_NEAR(flyer->LocalScale().y, 2.0f * 0.525f, 1e-3f);
    // Shrinking works on x and y, and z ends up as 0.
    EXPECT_EQ(flyer->LocalScale().z, 0.0f);
    EXPECT_GT(flyer->Position().y, startY);
    // Reaches 2.2 s, past the duration with some slack for frame rounding.
    for (int i = 0; i < 3; ++i) engine.Step(0.1);
    EXPECT_FALSE(flyer);
}

TEST_F(FlyingTextTest, SpawnWithoutTemplateDoesNothing) {
    spawner->flyTextTemplate = nullptr;
    spawner->SpawnFlyText();
    EXPECT_EQ(parent->ChildCount(), 0u);
}

}  // namespace
