// The spin wheel on its real template, pressed through the event system: a free spin from the hub
// to the queued reward and the refilled spin, taps while spinning, spins paid by an ad, the
// first-spin rule, the special card slot and the final card.
#include <gtest/gtest.h>

#include <cmath>

#include "cards/progress/const.h"
#include "home/daily_feature_fixture.h"
#include "home/spin/spin_dialog.h"
#include "home/hud/time_notify.h"
#include "platform/math/mathf.h"
#include "home/rewards/pending_reward_store.h"
#include "platform/prefs.h"
#include "platform/scoped_data_folder.h"
#include "support/kill_and_restart.h"

namespace {

class SpinDialogTest : public DailyFeatureFixture {
protected:
    SpinDialog* OpenWheel() {
        SpinDialog* wheel = Tolm::DialogManager::Show<SpinDialog>();
        Run(0.8);  // the panel slides in
        return wheel;
    }
    // Runs until the wheel stops; false when it was still turning after 6 s.
    bool RunSpin(SpinDialog* wheel) {
        for (int frame = 0; frame < 6 * 60 + 2 && wheel->IsSpinning(); ++frame) Step();
        return !wheel->IsSpinning();
    }
    int Task(const char* event) const { return data->GetEventTaskProgress(Const::Event::Task_Spin, event); }
};

TEST_F(SpinDialogTest, AFreeSpinFromTheHubTurnsCountsAndQueuesTheSlotsRewardThenTheCountdownRefillsIt) {
    HomeUI* hub = ShowHome();
    ui.Tap(hub->_btnSpin->gameObject());
    auto* wheel = engine.FindObjectOfType<SpinDialog>();
    ASSERT_NE(wheel, nullptr);
    Run(0.8);
    EXPECT_TRUE(Active(wheel->btnSpin.Get()));
    EXPECT_FALSE(Active(wheel->btnSpinAds.Get()));
    EXPECT_EQ(ads.mrec, SpinDialog::kPlacement);

    ui.Tap(wheel->btnSpin->gameObject());
    ASSERT_TRUE(wheel->IsSpinning());
    EXPECT_EQ(data->CountSpinAvaiable(), 0);
    EXPECT_EQ(data->CountSpinUsed(), 1);
    EXPECT_EQ(Task(Const::Event::Daily), 1);
    EXPECT_EQ(Task(Const::Event::Noel), 1);
    const int slot = wheel->CurrentSlot();
    EXPECT_GE(slot, 0);
    EXPECT_LE(slot, 2);  // a new player's first spins
    EXPECT_FALSE(TimeNotify::DoneNotify(ENotifyType::Spin));  // the free spin's countdown started

    // Taps while the wheel turns reach nothing but the blocker.
    ui.Tap(wheel->btnClose->gameObject());
    ui.Tap(wheel->btnGetFinalReward->gameObject());
    EXPECT_TRUE(Active(wheel));
    EXPECT_FALSE(Active(wheel->_objDetailRewardFinal.Get()));

    ASSERT_TRUE(RunSpin(wheel));
    const float shown = platform::Mathf::Repeat(wheel->Wheel->LocalEulerAngles().z, 360.0f);
    const float wanted = platform::Mathf::Repeat(wheel->EndAngle(), 360.0f);
    EXPECT_NEAR(std::fmod(std::fabs(shown - wanted) + 0.5f, 360.0f), 0.5f, 0.1f);
    EXPECT_TRUE(Active(wheel->LuckyReward.Get()));
    EXPECT_TRUE(Active(wheel->btnSpinAds.Get()));
    EXPECT_FALSE(Active(wheel->objBlockOnSpining.Get()));
    EXPECT_TRUE(queued.empty());  // the prize waits 1 s

    Run(1.1);
    ASSERT_EQ(queued.size(), 1u);
    const DataRes& reward = spin.rewards[static_cast<std::size_t>(slot)];
    EXPECT_FALSE(queued[0].isSavedData);  // the popup grants it on closing
    EXPECT_EQ(queued[0].rewardList, RewardBundle({{reward.ResType, std::stoi(reward.Value)}}));

    Run(5.0);  // the table's 5 s countdown
    EXPECT_EQ(data->CountSpinAvaiable(), 1);
    EXPECT_TRUE(Active(wheel->btnSpin.Get()));
    EXPECT_FALSE(Active(wheel->btnSpinAds.Get()));
}

TEST_F(SpinDialogTest, TheHubsSpinButtonShowsADotWhileAFreeSpinIsReadyAndTheTimeLeftOtherwise) {
    HomeUI* hub = ShowHome();
    Step();
    SpinNotify* badge = nullptr;  // among the hub's badges
    for (auto& notify : hub->_timeNotifies)
        if (auto* spin = dynamic_cast<SpinNotify*>(notify.Get())) badge = spin;
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(Active(badge->notifyObject.Get()));
    EXPECT_FALSE(Active(badge->countdownText.Get()));
    EXPECT_TRUE(TimeNotify::DoneNotify(ENotifyType::Spin));  // the hub starts no countdown of its own

    ui.Tap(hub->_btnSpin->gameObject());
    auto* wheel = engine.FindObjectOfType<SpinDialog>();
    Run(0.8);
    ui.Tap(wheel->btnSpin->gameObject());
    ASSERT_TRUE(RunSpin(wheel));
    ui.Tap(wheel->btnClose->gameObject());
    EXPECT_FALSE(Active(badge->notifyObject.Get()));
    EXPECT_TRUE(Active(badge->countdownText.Get()));

    Clock().Advance(platform::TimeSpan::FromSeconds(5));
    Run(5.5);  // the table's 5 s countdown runs out on the hub
    EXPECT_EQ(data->CountSpinAvaiable(), 1);
    EXPECT_TRUE(Active(badge->notifyObject.Get()));
    EXPECT_FALSE(Active(badge->countdownText.Get()));
}

TEST_F(SpinDialogTest, AnAdSpinTurnsOnlyWhenTheAdWasWatchedToTheEnd) {
    // The free spin is used and its countdown has an hour to go.
    data->SetCountSpinAvaiable(0);
    platform::Prefs::SetString(TimeNotify::TargetKey(ENotifyType::Spin),
                               Clock().LocalNow().AddSeconds(3600).ToString("G"));
    SpinDialog* wheel = OpenWheel();
    ASSERT_TRUE(Active(wheel->btnSpinAds.Get()));

    ads.earned = false;
    ui.Tap(wheel->btnSpinAds->gameObject());
    EXPECT_FALSE(wheel->IsSpinning());
    EXPECT_EQ(Toast(), "Please watch the entire video to receive your reward.");
    EXPECT_EQ(data->CountSpinUsed(), 0);

    ads.earned = true;
    for (int spin = 1; spin <= 4; ++spin) {
        SCOPED_TRACE(spin);
        ui.Tap(wheel->btnSpinAds->gameObject());
        ASSERT_TRUE(wheel->IsSpinning());
        EXPECT_EQ(data->CountSpinUsed(), spin);
        EXPECT_EQ(data->CountSpinAvaiable(), 0);  // the earned spin is used at once
        // Every spin ends at its end angle, whatever the start angle left by the one before.
        ASSERT_TRUE(RunSpin(wheel));
        Run(1.1);
    }
    EXPECT_EQ(ads.rewarded.back(), SpinDialog::kPlacement);
    EXPECT_EQ(queued.size(), 4u);
}

TEST_F(SpinDialogTest, TheWeightsApplyOnceTheWheelWasClosedTheFirstTime) {
    spin.rewardChances = {0, 0, 0, 0, 0, 0, 100, 0};  // everything on slot 6
    SpinDialog* wheel = OpenWheel();
    ui.Tap(wheel->btnSpin->gameObject());
    EXPECT_LE(wheel->CurrentSlot(), 2);
    ASSERT_TRUE(RunSpin(wheel));
    Run(1.1);
    ui.Tap(wheel->btnClose->gameObject());
    EXPECT_FALSE(Active(wheel));
    EXPECT_EQ(data->ShowTutFirstSpin(), 1);
    EXPECT_TRUE(ads.mrec.empty());

    // Opened after the countdown's target passed: the free spin is ready again.
    Clock().Advance(platform::TimeSpan::FromSeconds(10));
    wheel = OpenWheel();
    EXPECT_EQ(data->CountSpinAvaiable(), 1);
    ui.Tap(wheel->btnSpin->gameObject());
    EXPECT_EQ(wheel->CurrentSlot(), 6);
}

TEST_F(SpinDialogTest, TheCardSlotAddsARareCardAndQueuesItAsAlreadyGranted) {
    data->SetShowTutFirstSpin(1);
    spin.rewardChances = {0, 0, 0, 0, 0, 0, 0, 100};
    ASSERT_EQ(spin.rewards[7].ResType, RewardType::CardSpin);
    const std::size_t owned = cards->ListCardsUnlock.size();
    SpinDialog* wheel = OpenWheel();
    ui.Tap(wheel->btnSpin->gameObject());
    EXPECT_EQ(cards->ListCardsUnlock.size(), owned + 1) << "the card is added with the spin, before the wheel turns";
    ASSERT_TRUE(RunSpin(wheel));
    Run(1.1);
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_TRUE(queued[0].isSavedData);
    EXPECT_EQ(queued[0].rewardList, RewardBundle({{RewardType::CardSpin, 1}}));
    ASSERT_FALSE(queued[0].idCardSpecial.empty());
    EXPECT_TRUE(cards->CheckCardUnlock(queued[0].idCardSpecial));
    EXPECT_EQ(cards->ListCardsUnlock.size(), owned + 1);
}

TEST_F(SpinDialogTest, TheFinalCardShowsItsDetailBeforeFiftySpinsAndResetsTheCountAfter) {
    data->SetCountSpinUsed(49);
    SpinDialog* wheel = OpenWheel();
    ui.Tap(wheel->btnGetFinalReward->gameObject());
    EXPECT_TRUE(Active(wheel->_objDetailRewardFinal.Get()));
    Run(2.1);
    EXPECT_FALSE(Active(wheel->_objDetailRewardFinal.Get()));
    EXPECT_TRUE(queued.empty());
    EXPECT_EQ(data->CountSpinUsed(), 49);

    ui.Tap(wheel->btnClose->gameObject());
    data->SetCountSpinUsed(53);
    wheel = OpenWheel();
    EXPECT_NE(wheel->txtCountSpin->GetText().find(">53</color>/50"), std::string::npos);
    ui.Tap(wheel->btnGetFinalReward->gameObject());
    EXPECT_EQ(data->CountSpinUsed(), 0);  // the three extra spins are not carried over
    EXPECT_NE(wheel->txtCountSpin->GetText().find(">0</color>/50"), std::string::npos);
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_TRUE(queued[0].isSavedData);
    EXPECT_EQ(queued[0].rewardList, RewardBundle({{RewardType::CardSubscription, 1}}));
    const std::string finalCard = std::to_string(cards->rateUnlockCardSoExcel->cardFinalRewardSpin.IDCard);
    EXPECT_EQ(queued[0].idCardSpecial, finalCard);
    EXPECT_TRUE(cards->CheckCardUnlock(finalCard));
}

// Killed at seeded frames from the tap through the 4-7 s turn to the prize's popup: the restart
// finds the spin spent and its prize owed in the reward queue's store (the next start shows and
// grants it), never the spin spent without its prize.
TEST_F(SpinDialogTest, AKillWhileTheWheelTurnsLeavesThePrizeOwedWithTheSpentSpin) {
    SpinDialog* wheel = OpenWheel();
    auto tap = [&] { ui.Tap(wheel->btnSpin->gameObject()); };
    auto step = [&] { Step(); };
    constexpr int kLastFrame = 9 * 60;  // the longest turn, the 1 s wait and the popup
    struct Seen {
        int frame;
        int32_t available, used;
        std::vector<PendingRewardStore::Entry> owed;
        std::vector<PurchaseRewardItem> restored;
    };
    std::vector<Seen> seen;
    for (int frame : kill_and_restart::KillFrames(kLastFrame, 8, 128)) {
        platform::ScopedDataFolder folder;
        kill_and_restart::KillAfterFrames(folder.Path(), frame, tap, step);
        auto restarted = kill_and_restart::OpenSettings(folder.Path());
        platform::ScopedPrefsBinding bind(*restarted);
        Seen s{frame, data->CountSpinAvaiable(), data->CountSpinUsed(), PendingRewardStore().Load(), {}};
        // What the next start queues (its popup grants it and forgets it in one commit).
        PendingRewardStore store;
        RewardQueue restoring(&store);
        restoring.SetPresenter([&](const RewardQueue::Shown& shown, std::function<void()> onDone) {
            s.restored.push_back(shown.item);
            onDone();
            return true;
        });
        restoring.RestorePending();
        restoring.SetOpen(true);
        seen.push_back(std::move(s));
    }
    tap();  // the child's spin again (same seed): the slot it drew
    const DataRes& reward = spin.rewards[static_cast<std::size_t>(wheel->CurrentSlot())];
    ASSERT_NE(reward.ResType, RewardType::CardSpin) << "a new player's first spins land on slots 0..2";
    const RewardBundle prize{{reward.ResType, std::stoi(reward.Value)}};
    for (const Seen& s : seen) {
        SCOPED_TRACE(s.frame);
        if (s.frame < 5 * 60) {
            EXPECT_EQ(s.available, 0) << "spent (the fixture's countdown refills it after 5 s)";
        }
        EXPECT_EQ(s.used, 1);
        ASSERT_EQ(s.owed.size(), 1u);
        EXPECT_EQ(s.owed[0].rewards, prize);
        ASSERT_EQ(s.restored.size(), 1u);
        EXPECT_FALSE(s.restored[0].isSavedData);
        EXPECT_EQ(s.restored[0].rewardList, prize);
    }
}

}  // namespace
