// The gold counter over its scene: stored units shown times 10, the add with its label, effect
// and count, the refresh on show and deactivation, and the coin flight.
#include "home/hud/gold_ui.h"

#include <gtest/gtest.h>

#include "cards/progress/res_data.h"
#include "home/counter_fixture.h"
#include "framework/effects/image_move_animation_ui.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace {

// Runs a GoldUI on the parts the counter fixture supplies, with one stored unit shown as ten gold.
// The constructor wires the text, effect, change label and coin burst, which have to be in place
// before a test calls Show. The tests then add or spend gold, step frames, and compare the stored
// balance with the recorded text, the labels and the callbacks. The burst tests call its events by
// hand, while the coin flight runs on stepped frames.
class GoldUITest : public CounterFixture {
protected:
    GoldUITest() {
        gold = counter->AddComponent<GoldUI>();
        gold->goldText = text;
        gold->goldEffect = effect;
        gold->fillText = fill;
        gold->_uiUpdate = labelTemplate;
        gold->VFXCoin = burst;
        gold->targetCoin = &burstTarget->transform();
        iconSpot = platform::GameObject::Create("GoldIcon");
        iconSpot->transform().SetPosition(platform::Vector3(40, 90, 0));
        gold->posIcon = &iconSpot->transform();
    }

    GoldUI* gold = nullptr;
    platform::GameObject* iconSpot = nullptr;
};

// The store holds units and the screen shows ten times as many: 12 reads 120, adding 5 gives a
// label of +50, and the new balance of 17 reads 170.
TEST_F(GoldUITest, AddingFiveUnitsShowsPlusFiftyAndCountsFrom120To170AfterTheDelay) {
    ResData::SetGold(12);
    gold->Show();
    ASSERT_EQ(text->GetText(), "120");
    int completed = 0;
    gold->AddGold(5, 0.2f, [&] { ++completed; }, true);

    // The balance and the label are checked before any frame runs, because the delay holds back
    // only the count and not the store.
    EXPECT_EQ(ResData::Gold(), 17);
    ASSERT_EQ(Labels().size(), 1u);
    EXPECT_EQ(LabelText(Labels()[0]), "+50");

    // The 16 frames have to span the delay and the count together, 0.2 + 0.5 = 0.7 s, or the last
    // one would not yet read 170.
    const std::vector<std::string> shown = Record(16);
    // Nothing counts during the 0.2 s delay; then 120 rises to 170 over 0.5 s.
    EXPECT_EQ(shown[0], "120");
    EXPECT_EQ(shown[2], "120");
    // Stays at -1 if the text never changes, which fails the check below just as counting too
    // early does.
    int firstMoved = -1;
    for (int i = 0; i < static_cast<int>(shown.size()); ++i) {
        if (shown[i] != "120" && firstMoved < 0) firstMoved = i;
    }
    EXPECT_GE(firstMoved, 4);
    EXPECT_EQ(shown.back(), "170");
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(effect->IsPlaying());
}

TEST_F(GoldUITest, TheChangeLabelPopsToFullSizeUnderTheParentAndIsGoneAfterASecond) {
    gold->Show();
    gold->AddGold(-3);
    ASSERT_EQ(Labels().size(), 1u);
    platform::GameObject* label = Labels()[0];
    EXPECT_EQ(LabelText(label), "-30");
    EXPECT_EQ(label->transform().Parent(), &hud->transform());
    EXPECT_EQ(label->transform().Position(), labelTemplate->transform().Position());
    Step(12);
    ASSERT_EQ(Labels().size(), 1u);
    EXPECT_NEAR(label->transform().LocalScale().x, 1.0f, 1e-4f);
    // The label's pointer is not used after these frames, since the label is expected to be gone;
    // only a fresh search is made.
    Step(10);
    EXPECT_TRUE(Labels().empty());
}

// Spending 10 units with 4 held would give -6, so the store stops at 0 and the text runs from 40
// down to 0. Each frame is checked for a minus sign, because a count aimed at -60 could pass
// through negative numbers even if the end were put right.
TEST_F(GoldUITest, SpendingMoreThanHeldLeavesZeroAndEndsShowingZero) {
    ResData::SetGold(4);
    gold->Show();
    bool done = false;
    gold->AddGold2(-10, 0, false, [&] { done = true; });
    EXPECT_EQ(ResData::Gold(), 0);
    const std::vector<std::string> shown = Record(14);
    EXPECT_TRUE(done);
    EXPECT_EQ(shown.back(), "0");
    for (const std::string& frame : shown) EXPECT_NE(frame.front(), '-') << frame;
    EXPECT_FALSE(effect->IsPlaying());
}

TEST_F(GoldUITest, TheEffectWaitsRealTimeSoItPlaysWhileGameTimeIsStopped) {
    gold->Show();
    // With the time scale at 0 a delay measured in game time would never end. The 0.3 s have to
    // run out between the fourth and the seventh frame.
    engine.Time().SetTimeScale(0);
    gold->AddGold(1, 0.3f);
    Step(4);
    EXPECT_FALSE(effect->IsPlaying());
    Step(3);
    EXPECT_TRUE(effect->IsPlaying());
}

TEST_F(GoldUITest, AnInactiveCounterStoresAndCompletesAtOnceAndShowsTheBalanceWhenHidden) {
    ResData::SetGold(2);
    gold->Show();
    gold->Hide();
    int completed = 0;
    gold->AddGold(8, 0.5f, [&] { ++completed; });
    // No frame has run since the call, so a hidden counter skips the 0.5 s delay and completes
    // inside AddGold itself.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(ResData::Gold(), 10);
    gold->Show();
    EXPECT_EQ(text->GetText(), "100");

    // Deactivation refreshes from the store, whatever the text showed.
    gold->UpdateUI(7);
    // UpdateUI writes the number as given, without the factor of ten, so callers pass the amount
    // to be shown and not stored units.
    EXPECT_EQ(text->GetText(), "7");
    ResData::SetGold(3);
    gold->Hide();
    EXPECT_EQ(text->GetText(), "30");
}

TEST_F(GoldUITest, ShowingMovesTheBurstToTheIcon) {
    gold->Show();
    EXPECT_EQ(burst->transform().Position(), iconSpot->transform().Position());
    EXPECT_EQ(gold->GetPosIcon(), &iconSpot->transform());
}

TEST_F(GoldUITest, ABurstKeepsOnlyTheLatestCallbacksAndItsEventsRunThemWithTheCoinSound) {
    gold->Show();
    std::vector<std::string> calls;
    gold->OnFillCoin({1, 2, 0}, [&] { calls.push_back("old fill"); }, [&] { calls.push_back("old done"); });
    // The second burst starts before the first one's events have run, and it replaces both
    // callbacks, so neither old one may appear in the list.
    gold->OnFillCoin({5, 6, 0}, [&] { calls.push_back("fill"); }, [&] { calls.push_back("done"); });
    EXPECT_EQ(burstTarget->transform().Position(), platform::Vector3(5, 6, 0));
    EXPECT_TRUE(burst->IsPlaying());

    gold->PlayFillCoinSfx();
    gold->OnAction();
    EXPECT_EQ(calls, (std::vector<std::string>{"fill", "done"}));
    EXPECT_EQ(CoinSounds(), 1);

    // Without callbacks the events only play the sound.
    gold->OnFillCoin({0, 0, 0});
    gold->PlayFillCoinSfx();
    gold->OnAction();
    // The count stays at 2 because a burst started without callbacks also drops those of the burst
    // before it. The sounds add up over the test, one for each pair of events.
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(CoinSounds(), 2);
}

TEST_F(GoldUITest, FlyingCoinsLandOnTheTargetAndCompleteAfterTheLastSpawnPlusASecond) {
    platform::ui::RectTransform* canvasRoot = platform::ui::RectTransform::Create("Canvas");
    auto* icons = canvasRoot->gameObject().AddComponent<ImageMoveAnimationUI>();
    icons->canvas = canvasRoot->gameObject().AddComponent<platform::ui::Canvas>();
    icons->iconClones = {platform::GameObject::Create("CoinIcon")};
    gold->Show();
    Step();

    int completed = 0;
    const double start = engine.Time().TimeAsDouble();
    double doneAt = 0;
    gold->OnFillCoin2({200, 0, 0}, {}, [&] {
        ++completed;
        doneAt = engine.Time().TimeAsDouble();
    });
    EXPECT_EQ(burstTarget->transform().Position(), platform::Vector3(200, 0, 0));
    // These frames have to outlast the longest flight allowed below, and they run while the locals
    // captured by the callback are still alive.
    Step(60);
    EXPECT_EQ(completed, 1);
    // Ten spawns 0.01 to 0.05 s apart, then twice their sum, then 1 s.
    EXPECT_GE(doneAt - start, 1.0 + 2 * 0.1 - kFrame);
    // Ten gaps sum to between 0.1 and 0.5 s, so completion falls between 1.2 and 2.0 s after the
    // start, give or take the frames allowed here.
    EXPECT_LE(doneAt - start, 1.0 + 2 * 0.5 + 2 * kFrame);
    EXPECT_EQ(CoinSounds(), 10);
}

}  // namespace
