/*
 * Runs FillText counts frame by frame and reads what the label shows. FillFloatText starts a
 * routine that waits out the delay, writes rounded values on each frame, then writes the exact
 * target and calls the completion. A tween on the label's scale runs beside it, which is why the
 * scene also needs a Tweener. The other tests cover what ends a count early: a second call,
 * disabling, an inactive object or a destroyed label.
 */
#include "framework/tween/fill_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/tween/tweener.h"
#include "platform/engine.h"
#include "platform/math/vector3.h"

namespace {

using platform::Engine;
using platform::GameObject;
using platform::Vector3;
using platform::ui::Text;
using Tolm::FillText;
using Tolm::Tweener;

// A HUD counter: a label with its FillText, in a scene with the tween engine, at 10 frames a second.
class FillTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        tweener = GameObject::Create("Tweener")->AddComponent<Tweener>();
        GameObject* counter = GameObject::Create("Counter");
        fill = counter->AddComponent<FillText>();
        label = counter->AddComponent<Text>();
        label->SetText("start");
    }
    // Steps until the completion ran (at most `limit` frames), recording the label after each frame.
    std::vector<std::string> RunToEnd(int limit = 40) {
        // The frame limit ends the loop when a completion never comes. A count already completed
        // yields an empty list, so a test that runs twice must reset `completed` first.
        std::vector<std::string> shown;
        for (int i = 0; i < limit && !completed; ++i) {
            engine.Step(0.1);
            shown.push_back(label->GetText());
        }
        return shown;
    }
    FillText::Callback Done() {
        // Counts calls instead of setting a flag, so a completion that ran twice would show.
        return [this] { ++completed; };
    }

    Engine engine;
    Tweener* tweener = nullptr;
    FillText* fill = nullptr;
    Text* label = nullptr;
    int completed = 0;
};

TEST_F(FillTextTest, CountsUpInWholeNumbersAndEndsOnTheTargetThenCompletes) {
    fill->FillFloatText(label, 90, 100, 0, 0.5f, Done());
    const std::vector<std::string> shown = RunToEnd();
    ASSERT_EQ(completed, 1);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.front(), "90");
    EXPECT_EQ(shown.back(), "100");
    // Leaves out the last entry, which is the target itself. A span of 10 over about five frames
    // moves roughly 2 a frame, enough for rounding not to repeat a number.
    for (std::size_t i = 1; i + 1 < shown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(std::stoi(shown[i - 1]), std::stoi(shown[i]));
        EXPECT_LT(std::stoi(shown[i]), 100);
    }
    EXPECT_EQ(fill->timeFill, 0.5f);
}

// The first frame shows the start value, so one step is enough to see the rounding. Halves go to
// the even neighbour: 2.5 gives 2 and 3.5 gives 4. Values below zero show "0", and -0.4 must not
// come out as "-0". Each new call replaces the count left running by the previous case.
TEST_F(FillTextTest, FramesRoundHalfToEvenAndNeverShowANegativeNumber) {
    struct Case {
        float current;
        const char* first;
    };
    for (const Case& c : {Case{2.5f, "2"}, Case{3.5f, "4"}, Case{-0.4f, "0"}, Case{-2.6f, "0"}, Case{7.49f, "7"}}) {
        SCOPED_TRACE(c.current);
        fill->FillFloatText(label, c.current, 50, 0, 1.0f);
        engine.Step(0.1);
        EXPECT_EQ(label->GetText(), c.first);
    }
}

// The final text skips the rounding and the floor at zero used while counting, so 12.5 and -3
// appear as they are. 1234567 needs seven digits; a format with six would switch to an exponent.
TEST_F(FillTextTest, TheEndShowsTheTargetInGeneralNumberFormat) {
    struct Case {
        float target;
        const char* text;
    };
    for (const Case& c : {Case{12.5f, "12.5"}, Case{-3, "-3"}, Case{1234567, "1234567"}}) {
        SCOPED_TRACE(c.text);
        // Without this reset RunToEnd would return at once on the second case.
        completed = 0;
        fill->FillFloatText(label, 0, c.target, 0, 0.2f, Done());
        RunToEnd();
        EXPECT_EQ(label->GetText(), c.text);
    }
}

TEST_F(FillTextTest, ACountTowardsANegativeTargetShowsZeroUntilTheEnd) {
    fill->FillFloatText(label, 4, -20, 0, 0.5f, Done());
    const std::vector<std::string> shown = RunToEnd();
    EXPECT_EQ(shown.front(), "4");
    // The last counting frame, just before the end writes the unclamped target.
    EXPECT_EQ(shown[shown.size() - 2], "0");
    EXPECT_EQ(shown.back(), "-20");
}

TEST_F(FillTextTest, ASecondCallCancelsTheFirstWithoutItsCompletion) {
    int firstDone = 0;
    fill->FillFloatText(label, 0, 100, 0, 1.0f, [&] { ++firstDone; });
    engine.Step(0.1);
    engine.Step(0.1);
    fill->FillFloatText(label, 500, 600, 0, 0.3f, Done());
    const std::vector<std::string> shown = RunToEnd();
    EXPECT_EQ(shown.front(), "500");
    EXPECT_EQ(shown.back(), "600");
    // Two more seconds outlast the first count's one second, so a completion still pending would
    // have run by now.
    for (int i = 0; i < 20; ++i) engine.Step(0.1);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(completed, 1);
}

TEST_F(FillTextTest, DisablingMidCountDropsTheCompletion) {
    fill->FillFloatText(label, 0, 100, 0, 0.5f, Done());
    engine.Step(0.1);
    engine.Step(0.1);
    fill->SetEnabled(false);
    // Disabling stops the routine and also clears its handle.
    EXPECT_FALSE(fill->currentRoutine.Valid());
    for (int i = 0; i < 20; ++i) engine.Step(0.1);
    EXPECT_EQ(completed, 0);
}

// An inactive object cannot run the routine, so the completion is called inside FillFloatText,
// before any step. Callers waiting on it are not left hanging, but the label does not get the
// target.
TEST_F(FillTextTest, OnAnInactiveObjectTheCompletionRunsAtOnceAndTheLabelStays) {
    fill->gameObject().SetActive(false);
    fill->FillFloatText(label, 0, 100, 0, 0.5f, Done());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(label->GetText(), "start");
}

TEST_F(FillTextTest, StartEventWaitsForTheDelay) {
    int started = 0;
    fill->onStartFill.AddListener([&] { ++started; });
    fill->FillFloatText(label, 0, 10, 0.3f, 0.2f, Done());
    engine.Step(0.1);
    engine.Step(0.1);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(label->GetText(), "start");
    // The third frame reaches the 0.3 s delay, and the start event and the first value come in
    // that same frame.
    engine.Step(0.1);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(label->GetText(), "0");
}

TEST_F(FillTextTest, PopsTheLabelWhileCountingAndSettlesItBackAfterwards) {
    fill->FillFloatText(label, 0, 100, 0, 0.5f, Done());
    engine.Step(0.1);
    ASSERT_EQ(tweener->actions.size(), 1u);
    // The pop aims at a quarter above normal size.
    EXPECT_EQ(tweener->actions[0]->targetPos, Vector3(1.25f, 1.25f, 1.25f));
    engine.Step(0.1);
    engine.Step(0.1);
    EXPECT_GT(label->transform().LocalScale().x, 1.0f);

    RunToEnd();
    ASSERT_EQ(tweener->actions.size(), 1u);  // the settle replaced the pop
    EXPECT_EQ(tweener->actions[0]->targetPos, Vector3(1, 1, 1));
    for (int i = 0; i < 5; ++i) engine.Step(0.1);
    EXPECT_TRUE(tweener->actions.empty());
    EXPECT_NEAR(label->transform().LocalScale().x, 1.0f, 0.01f);
}

TEST_F(FillTextTest, WithoutThePopTheScaleIsNeverTouched) {
    fill->isScaleToFill = false;
    // A scale that is neither 1 nor 1.25 would reveal both a pop and a settle.
    label->transform().SetLocalScale(Vector3(0.8f, 0.8f, 0.8f));
    fill->FillFloatText(label, 0, 100, 0, 0.5f, Done());
    RunToEnd();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(tweener->actions.empty());
    EXPECT_EQ(label->transform().LocalScale(), Vector3(0.8f, 0.8f, 0.8f));
}

TEST_F(FillTextTest, ALabelDestroyedMidCountIsLeftAloneAndTheCountStillCompletes) {
    // The label sits on its own object, so destroying it leaves the FillText and its routine
    // alive.
    GameObject* other = GameObject::Create("Other");
    Text* lonely = other->AddComponent<Text>();
    fill->FillFloatText(lonely, 0, 100, 0, 0.5f, Done());
    engine.Step(0.1);
    platform::Destroy(other);
    RunToEnd();
    EXPECT_EQ(completed, 1);
}

}  // namespace
