#include "framework/effects/decor/streak_animation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine.h"
#include "platform/time.h"

namespace {

using platform::ui::RectTransform;

// A streak label on its rectangle; frames are 0.1 s, so a default pop (0.4 s) takes four frames.
class StreakAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        rect = RectTransform::Create("Streak");
        streak = rect->gameObject().AddComponent<Tolm::StreakAnimation>();
        label = rect->gameObject().AddComponent<platform::ui::Text>();
        streak->_rt = rect;
        streak->_text = label;
        label->SetText("untouched");
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(0.1);
    }
    float Scale() const { return rect->LocalScale().x; }

    platform::Engine engine;
    RectTransform* rect = nullptr;
    Tolm::StreakAnimation* streak = nullptr;
    platform::ui::Text* label = nullptr;
};

TEST_F(StreakAnimationTest, ShowsTheStreakAndPopsOnlyWhenTheValueChanges) {
    Frames(1);
    streak->SetValue(3, 0);  // 0 is the value already shown
    EXPECT_EQ(label->GetText(), "untouched");
    EXPECT_FLOAT_EQ(Scale(), 1.0f);

    streak->SetValue(3, 2);
    EXPECT_EQ(label->GetText(), "\u00D7 3 + 2");
    EXPECT_NEAR(Scale(), 1.5f - 0.9f * 0.25f, 1e-4f);  // the first step runs at once
    Frames(5);
    EXPECT_FLOAT_EQ(Scale(), 0.6f);

    rect->SetLocalScale({1, 1, 1});
    streak->SetValue(7, 2);  // the same new value: nothing
    EXPECT_EQ(label->GetText(), "\u00D7 3 + 2");
    EXPECT_FLOAT_EQ(Scale(), 1.0f);

    streak->SetValue(5, 0);
    EXPECT_EQ(label->GetText(), "\u00D7 5");
}

TEST_F(StreakAnimationTest, ANewerPopTakesOverTheScaleAtOnce) {
    Frames(1);
    streak->SetValue(1, 1);
    Frames(2);  // the first pop is three quarters through
    EXPECT_NEAR(Scale(), 1.5f - 0.9f * 0.75f, 1e-4f);
    streak->SetValue(1, 2);
    EXPECT_NEAR(Scale(), 1.5f - 0.9f * 0.25f, 1e-4f);
    Frames(1);  // the older pop would finish here and set 0.6; it must stand down instead
    EXPECT_NEAR(Scale(), 1.5f - 0.9f * 0.5f, 1e-4f);
    Frames(4);
    EXPECT_FLOAT_EQ(Scale(), 0.6f);
}

TEST_F(StreakAnimationTest, ZeroDurationPopEndsAtOnceEvenOnAZeroLengthFrame) {
    streak->_duration = 0.0f;
    streak->SetValue(2, 4);  // before any frame: the real frame time is 0
    EXPECT_FALSE(std::isnan(Scale()));
    Frames(2);
    EXPECT_FLOAT_EQ(Scale(), 0.6f);
}

}  // namespace
