#include "framework/widgets/hold/hold_button_in_time.h"

#include <gtest/gtest.h>

#include "framework/tween/tweener.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/ui/pointer_event_data.h"

namespace {

using platform::Engine;
using platform::GameObject;
using platform::KeyCode;
using platform::Vector3;
using Tolm::HoldButtonInTime;

constexpr double kFrame = 0.1;

// A hold button with a bar, stepped at ten frames a second.
class HoldButtonInTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject::Create("Tweener")->AddComponent<Tolm::Tweener>();
        GameObject* object = GameObject::Create("Hold");
        hold = object->AddComponent<HoldButtonInTime>();
        GameObject* barObject = GameObject::Create("Bar");
        barObject->transform().SetParent(&object->transform());
        hold->bar = &barObject->transform();
        hold->Completed.AddListener([this] { ++completed; });
        engine.Step(kFrame);  // Start
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(kFrame);
    }
    float Bar() const { return hold->bar->LocalScale().x; }

    Engine engine;
    HoldButtonInTime* hold = nullptr;
    int completed = 0;
};

TEST_F(HoldButtonInTimeTest, EscapeReleasedBeforeTheTimeFiresNothingAndEmptiesTheBar) {
    EXPECT_EQ(hold->transform().LocalScale(), Vector3(0, 0, 0));  // hiddenSize at start
    platform::Input::State().PressKey(KeyCode::Escape);
    Frames(9);
    EXPECT_NEAR(hold->escHeldFor, 0.9f, 1e-5f);
    EXPECT_NEAR(Bar(), 0.9f, 1e-5f);
    EXPECT_TRUE(hold->isProgress);

    platform::Input::State().ReleaseKey(KeyCode::Escape);
    Frames(1);
    EXPECT_EQ(hold->escHeldFor, 0.0f);
    EXPECT_EQ(Bar(), 0.0f);
    EXPECT_FALSE(hold->isProgress);
    EXPECT_EQ(completed, 0);
}

TEST_F(HoldButtonInTimeTest, EscapeHeldPastTheTimeFiresOnceAndTheBarKeepsGrowing) {
    platform::Input::State().PressKey(KeyCode::Escape);
    Frames(9);
    EXPECT_EQ(completed, 0);
    Frames(2);
    EXPECT_EQ(completed, 1);
    Frames(9);
    EXPECT_NEAR(Bar(), 2.0f, 1e-4f);

    // A second full hold fills the bar again but fires nothing.
    platform::Input::State().ReleaseKey(KeyCode::Escape);
    Frames(1);
    platform::Input::State().PressKey(KeyCode::Escape);
    Frames(15);
    EXPECT_GT(Bar(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(hold->isCompleted);
}

// Regression: the pop-in tween was restarted on every held frame, and since the tween engine takes
// a tween's start a frame after the call, the object never left its hidden size.
TEST_F(HoldButtonInTimeTest, TheObjectPopsInWhileHeldAndIsNotShrunkAfter) {
    platform::Input::State().PressKey(KeyCode::Escape);
    Frames(6);
    EXPECT_NEAR(hold->transform().LocalScale().x, 1.0f, 1e-2f);
    platform::Input::State().ReleaseKey(KeyCode::Escape);
    Frames(5);
    EXPECT_NEAR(hold->transform().LocalScale().x, 1.0f, 1e-2f);
}

TEST_F(HoldButtonInTimeTest, InButtonModeAClickStartsTheHoldAndAReleaseEndsIt) {
    hold->TypeHold = HoldButtonInTime::ETypeHold::Button;
    platform::ui::PointerEventData pointer;
    platform::Input::State().PressKey(KeyCode::Escape);  // not what counts in this mode
    Frames(3);
    EXPECT_EQ(hold->escHeldFor, 0.0f);

    hold->OnPointerClick(pointer);
    Frames(12);
    EXPECT_EQ(completed, 1);
    hold->OnPointerEnter(pointer);  // enter and exit change nothing
    hold->OnPointerExit(pointer);
    Frames(1);
    EXPECT_NEAR(hold->escHeldFor, 1.3f, 1e-5f);

    hold->OnPointerUp(pointer);
    Frames(1);
    EXPECT_EQ(hold->escHeldFor, 0.0f);
    EXPECT_EQ(Bar(), 0.0f);
}

}  // namespace
