// The gift box on its real templates, pressed through the event system: the floating button before
// and from the memorize game's level 2, a pick with its opening sequence, no thanks, claim all with
// and without a watched ad, closing before a pick, a countdown that ends with the panel open and
// the hub's gift button following its badge.
#include <gtest/gtest.h>

#include "cards/progress/const.h"
#include "cards/progress/res_data.h"
#include "home/daily_feature_fixture.h"
#include "home/gift_box/gift_box_notify.h"
#include "home/gift_box/gift_box_schedule.h"
#include "home/layouts/home_popups_layout.h"
#include "platform/scoped_data_folder.h"
#include "support/kill_and_restart.h"

namespace {

class GiftBoxTest : public DailyFeatureFixture {
protected:
    int Task(const char* event) const { return data->GetEventTaskProgress(Const::Event::Task_Gift_Box, event); }
    int32_t Balance() const { return ResData::Gold() * 1000 + ResData::Gem(); }  // both at once
    // What a box holds, in the same units as Balance.
    static int32_t Worth(const BoxItem& box) { return box.isGold ? box.numReward * 1000 : box.numReward; }
    GiftBoxPanel* OpenPanel() {
        GiftBoxPanel* panel = Tolm::DialogManager::Show<GiftBoxPanel>();
        Step();
        return panel;
    }
    // Picks box `id` and runs the opening sequence to its end.
    void Pick(GiftBoxPanel* panel, int id) {
        ui.Tap(panel->boxItems[static_cast<std::size_t>(id)]->clickBtn->gameObject());
        Run(3.8);
    }
};

TEST_F(GiftBoxTest, BeforeMemorizeLevelTwoTheFloatingButtonIsOffWhileTheHubButtonFollowsItsBadge) {
    GiftBoxBtnCtrl::SetShown(true);
    auto* floating = engine.FindObjectOfType<GiftBoxBtnCtrl>();
    ASSERT_NE(floating, nullptr);
    EXPECT_EQ(floating->m_TimeFreeSpinTxt->GetText(), "Gift Box");
    EXPECT_FALSE(floating->m_BtnAdsReward->Interactable());
    Run(2);
    EXPECT_EQ(floating->m_TimeFreeSpinTxt->GetText(), "Gift Box");  // no countdown

    HomeUI* hub = ShowHome();
    EXPECT_FALSE(Active(floating));  // the hub has its own gift button
    ASSERT_NE(dynamic_cast<GiftBoxNotify*>(hub->_timeNotifies[0].Get()), nullptr);
    EXPECT_TRUE(hub->_btnGiftBox->Interactable());
    EXPECT_TRUE(Active(hub->_timeNotifies[0]->notifyObject.Get()));
    ui.Tap(hub->_btnGiftBox->gameObject());
    auto* panel = engine.FindObjectOfType<GiftBoxPanel>();
    ASSERT_NE(panel, nullptr);
    Pick(panel, 0);
    ui.Tap(panel->m_CloseBtn->gameObject());
    Run(1);
    EXPECT_FALSE(Active(panel));
    // Back on the hub the button waits for the next gift and counts down to it.
    EXPECT_FALSE(hub->_btnGiftBox->Interactable());
    EXPECT_TRUE(Active(hub->_timeNotifies[0]->countdownText.Get()));
    EXPECT_FALSE(Active(engine.FindObjectOfType<GiftBoxBtnCtrl>()));
}

TEST_F(GiftBoxTest, FromMemorizeLevelTwoTheFirstGiftWaitsFiveMinutesOnceThenTheButtonOpensTheBox) {
    miniGames->SetMemCardLevel(2);
    GiftBoxBtnCtrl::SetShown(true);
    auto* floating = engine.FindObjectOfType<GiftBoxBtnCtrl>();
    EXPECT_EQ(GiftBoxSchedule::FirstActiveWhenDoneMiniGame(), 1);
    EXPECT_FALSE(floating->m_BtnAdsReward->Interactable());
    EXPECT_EQ(floating->m_TimeFreeSpinTxt->GetText(), "00:05:00");
    Clock().Advance(platform::TimeSpan::FromSeconds(300));
    Run(310);  // each tick of the button's countdown ends a frame past its second
    EXPECT_TRUE(floating->m_BtnAdsReward->Interactable());
    EXPECT_EQ(floating->m_TimeFreeSpinTxt->GetText(), "Receive");
    ui.Tap(floating->m_BtnAdsReward->gameObject());
    EXPECT_NE(engine.FindObjectOfType<GiftBoxPanel>(), nullptr);
    EXPECT_FALSE(Active(floating));
}

TEST_F(GiftBoxTest, TheHubBadgesCheckSetsTheFloatingButtonsCountdown) {
    GiftBoxBtnCtrl::SetShown(true);
    auto* floating = engine.FindObjectOfType<GiftBoxBtnCtrl>();
    ASSERT_NE(floating, nullptr);
    miniGames->SetMatchCardLevel(1);
    GiftBoxSchedule::SetCountReceive(1);
    GiftBoxSchedule::SetTimeAdsReward(GiftBoxSchedule::SecondOfDay(Clock().LocalNow()));
    Clock().Advance(platform::TimeSpan::FromSeconds(100));
    floating->currTime = -5;
    float wait = -1;
    EXPECT_FALSE(floating->CheckEnableGift(wait));
    const float left = static_cast<float>(floating->schedule.listTime[1] - 100);
    EXPECT_FLOAT_EQ(wait, left);
    EXPECT_FLOAT_EQ(floating->currTime, left) << "the wait left, written by the badge's check";

    // A new day, before the match game is played: the reset's first wait.
    floating->schedule.listTime[0] = 60;
    miniGames->SetMatchCardLevel(0);
    Clock().AdvanceDays(1);
    floating->CheckEnableGift(wait);
    EXPECT_FLOAT_EQ(floating->currTime, 60.0f);
    EXPECT_EQ(GiftBoxSchedule::CountReceive(), 0);
}

TEST_F(GiftBoxTest, APickCountsOnceOpensAllThreeAndNoThanksKeepsOnlyThePickedBox) {
    GiftBoxPanel* panel = OpenPanel();
    EXPECT_EQ(ads.mrec, GiftBoxPanel::kPlacement);
    EXPECT_FALSE(Active(panel->m_ClaimAllBtn.Get()));
    const int32_t before = Balance();
    ui.Tap(panel->boxItems[1]->clickBtn->gameObject());
    EXPECT_EQ(GiftBoxSchedule::CountReceive(), 1);
    EXPECT_EQ(Task(Const::Event::Daily), 1);
    EXPECT_EQ(Task(Const::Event::Noel), 1);
    // Paid with the count, before the box is shown open: the panel only shows it arriving.
    EXPECT_EQ(Balance(), before + Worth(*panel->boxItems[1]));
    EXPECT_FALSE(panel->boxItems[1]->canOpen);
    EXPECT_TRUE(panel->boxItems[0]->canOpen);  // the others open 2 s later
    ui.Tap(panel->boxItems[0]->clickBtn->gameObject());  // ignored after the pick
    EXPECT_EQ(GiftBoxSchedule::CountReceive(), 1);
    Run(3.8);
    for (const auto& box : panel->boxItems) {
        EXPECT_FALSE(box->canOpen);
        EXPECT_EQ(box->numTxt->GetText(), "x" + std::to_string(box->isGold ? box->numReward * 10 : box->numReward));
    }
    EXPECT_TRUE(Active(panel->m_ClaimAllBtn.Get()));
    EXPECT_FALSE(Active(panel->m_NoThankBtn.Get()));
    Run(3.1);
    ASSERT_TRUE(Active(panel->m_NoThankBtn.Get()));
    EXPECT_EQ(Balance(), before + Worth(*panel->boxItems[1]));  // nothing more before the close

    ui.Tap(panel->m_NoThankBtn->gameObject());
    Run(1);
    EXPECT_FALSE(Active(panel));
    EXPECT_EQ(Balance(), before + Worth(*panel->boxItems[1]));
    EXPECT_TRUE(ads.mrec.empty());
}

TEST_F(GiftBoxTest, ClaimAllTakesAllThreeOnlyAfterAWatchedAdAndNeverTwice) {
    GiftBoxPanel* panel = OpenPanel();
    const int32_t before = Balance();
    Pick(panel, 2);
    ads.earned = false;
    ads.status = Vexlo::Data::AdShowStatus::NoInternet;
    ui.Tap(panel->m_ClaimAllBtn->gameObject());
    EXPECT_EQ(Toast(), "You're offline! Connect to the internet to receive your reward.");
    EXPECT_TRUE(Active(panel));
    EXPECT_EQ(Balance(), before + Worth(*panel->boxItems[2]));  // the pick only

    ads.earned = true;
    ads.status = Vexlo::Data::AdShowStatus::ShowOk;
    ui.Tap(panel->m_ClaimAllBtn->gameObject());
    // A tap on the background while the boxes are claimed claims nothing more.
    ui.Tap(panel->m_BgBtn->gameObject());
    Run(1);
    EXPECT_FALSE(Active(panel));
    int32_t all = 0;
    for (const auto& box : panel->boxItems) all += Worth(*box);
    EXPECT_EQ(Balance(), before + all);
    EXPECT_EQ(ads.rewarded, std::vector<std::string>({"gift_box", "gift_box"}));
}

TEST_F(GiftBoxTest, ClosingBeforeAPickGrantsAndCountsNothing) {
    GiftBoxPanel* panel = OpenPanel();
    const int32_t before = Balance();
    ui.Tap(panel->m_CloseBtn->gameObject());
    Run(1);
    EXPECT_FALSE(Active(panel));
    EXPECT_EQ(Balance(), before);
    EXPECT_EQ(GiftBoxSchedule::CountReceive(), 0);
    EXPECT_EQ(Task(Const::Event::Daily), 0);
    // Away from the hub the floating button comes back.
    EXPECT_TRUE(Active(engine.FindObjectOfType<GiftBoxBtnCtrl>()));
}

TEST_F(GiftBoxTest, ThePickedRewardIsKeptWhenTheCountdownEndsWithThePanelOpen) {
    GiftBoxPanel* panel = OpenPanel();
    const int32_t before = Balance();
    Pick(panel, 0);
    Run(GiftBoxSchedule().listTime[1] + 2.0);
    EXPECT_FALSE(Active(panel));
    EXPECT_EQ(Balance(), before + Worth(*panel->boxItems[0]));
}

TEST_F(GiftBoxTest, TheSettingsHideTheFloatingButtonAndBringItBackOnlyAwayFromTheHub) {
    engine.Templates().Register("Dialog/SettingPanel", [] { return &HomeLayouts::BuildSettingPanel(nullptr)->gameObject(); });
    GiftBoxBtnCtrl::SetShown(true);
    auto* floating = engine.FindObjectOfType<GiftBoxBtnCtrl>();
    SettingPanel* settings = Tolm::DialogManager::Show<SettingPanel>();
    Step();
    EXPECT_FALSE(Active(floating));
    ui.Tap(settings->_closeBtn->gameObject());
    EXPECT_TRUE(Active(floating));

    ShowHome();
    settings = Tolm::DialogManager::Show<SettingPanel>();
    Step();
    ui.Tap(settings->_closeBtn->gameObject());
    EXPECT_FALSE(Active(floating));
}

TEST_F(GiftBoxTest, TheDaysSixthPickIsRefused) {
    GiftBoxSchedule().DailyReset(Clock().LocalNow());
    GiftBoxSchedule::SetCountReceive(GiftBoxSchedule::kMaxGiftsPerDay);
    GiftBoxPanel* panel = OpenPanel();
    ui.Tap(panel->boxItems[0]->clickBtn->gameObject());
    EXPECT_TRUE(panel->boxItems[0]->canOpen);
    EXPECT_EQ(Toast(), GiftBoxPanel::kLimitToast);
    EXPECT_EQ(GiftBoxSchedule::CountReceive(), GiftBoxSchedule::kMaxGiftsPerDay);
}

// Killed at seeded frames from the pick to the panel's end (a close 4 s in, or a watched ad for all
// three): the restart finds the gift counted and paid, never counted without its pay, never paid
// twice.
TEST_F(GiftBoxTest, AKillFromThePickToThePanelsEndLeavesTheGiftCountedAndPaid) {
    struct Case {
        const char* label;
        bool claimAll;
    };
    constexpr int kEndFrame = 240;  // 4 s: the opening has shown all three boxes
    const std::vector<int> frames = kill_and_restart::KillFrames(kEndFrame + 60, 8, 31);
    for (const Case& c : {Case{"closed", false}, Case{"claimed all by an ad", true}}) {
        SCOPED_TRACE(c.label);
        GiftBoxPanel* panel = OpenPanel();
        BoxItem* picked = panel->boxItems[1].Get();
        auto pick = [&] {
            GiftBoxSchedule().DailyReset(Clock().LocalNow());  // a fresh store has no day yet
            ui.Tap(picked->clickBtn->gameObject());
        };
        int stepped = 0;
        auto step = [&] {
            if (++stepped == kEndFrame) ui.Tap((c.claimAll ? panel->m_ClaimAllBtn : panel->m_CloseBtn)->gameObject());
            Step();
        };
        struct Seen {
            int frame;
            int32_t counted, task, balance;
        };
        std::vector<Seen> seen;
        for (int frame : frames) {
            platform::ScopedDataFolder folder;
            kill_and_restart::KillAfterFrames(folder.Path(), frame, pick, step);
            auto restarted = kill_and_restart::OpenSettings(folder.Path());
            platform::ScopedPrefsBinding bind(*restarted);
            seen.push_back({frame, GiftBoxSchedule::CountReceive(), Task(Const::Event::Daily), Balance()});
        }
        // The child's run again in memory (same seed, same frames) shows what its boxes held.
        const int32_t before = Balance();
        pick();
        const int32_t pickedWorth = Worth(*picked);
        for (stepped = 0; stepped < kEndFrame + 60;) step();
        int32_t all = 0;
        for (const auto& box : panel->boxItems) all += Worth(*box);
        EXPECT_EQ(Balance(), before + (c.claimAll ? all : pickedWorth));
        constexpr int32_t kFreshStore = 10 * 1000;  // 10 gold, no gems
        for (const Seen& s : seen) {
            SCOPED_TRACE(s.frame);
            EXPECT_EQ(s.counted, 1);
            EXPECT_EQ(s.task, 1);
            EXPECT_EQ(s.balance, kFreshStore + (c.claimAll && s.frame >= kEndFrame ? all : pickedWorth));
        }
        Tolm::DialogManager::HideAllDialog();
        Step();
    }
}

}  // namespace
