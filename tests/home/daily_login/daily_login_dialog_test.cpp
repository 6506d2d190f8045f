// The login calendar in the real main scene, pressed through the event system: opened from the
// hub's login button (and from the hub's tutorial), claims paid through the reward popup queue,
// the hub's badge, the strip scrolled to the current day, reopening, and claim-all.
#include "home/daily_login/daily_login_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "cards/progress/res_data.h"
#include "home/daily_login/daily_login_notify.h"
#include "home/app/global_manager.h"
#include "home/hub/home_ui.h"
#include "home/rewards/reward_dialog.h"
#include "home/hub/tutorial_home_ui.h"
#include "home/main_scene_fixture.h"
#include "platform/prefs.h"
#include "support/ui_driver.h"

namespace {

// The tests press the real widgets through UiDriver and then read the result from three places:
// the tiles, the prefs and the hub's badge. The helpers look the hub and its badge up anew on each
// call instead of keeping pointers.
class DailyLoginDialogTest : public MainSceneFixture {
protected:
    // A returning player on 15 March whose calendar stands at `currentDay` with `claimed` stored.
    void StartAs(int currentDay, const std::string& claimed) {
        platform::Prefs::SetInt("current_day", 15);  // already counted today: no reset on load
        // The prefs are written before LoadMain because the start-up code reads them while the
        // scene loads. The claimed text is a comma-separated list of zero-based indexes, as in
        // "0,2" for days 1 and 3.
        platform::Prefs::SetInt("current_daily_day", currentDay);
        platform::Prefs::SetString("daily_login_claimed", claimed);
        platform::Prefs::SetInt("tut_daily_login", 1);
        LoadMain();
        Step(5);
        GlobalManager::SetCanShowRewardPurchase(true);  // the splash would open it
    }
    HomeUI* Hub() { return Registered<HomeUI>(); }
    // The hub keeps its badges of different kinds in one list, so the login badge is found by its
    // type and not by a position. The result is null if the hub has none.
    DailyLoginNotify* Badge() {
        for (auto& badge : Hub()->_timeNotifies)
            if (auto* login = dynamic_cast<DailyLoginNotify*>(badge.Get())) return login;
        return nullptr;
    }
    // A missing badge or mark counts as unlit. The mark must be active in the hierarchy, so a
    // hidden hub also reads as unlit.
    bool BadgeLit() {
        DailyLoginNotify* badge = Badge();
        return badge && badge->notifyObject && badge->notifyObject->ActiveInHierarchy();
    }
    DailyLoginDialog* Open() {
        ui.Tap(Hub()->_btnDailyLogin->gameObject());
        Step(3);
        DailyLoginDialog* dialog = Registered<DailyLoginDialog>();
        // EXPECT is used because ASSERT cannot return from a function that has a result. A failed
        // opening is therefore reported here, and the caller still receives the pointer.
        EXPECT_TRUE(dialog && dialog->gameObject().ActiveInHierarchy());
        return dialog;
    }
    // These two read the tile's own flag, which does not depend on whether the dialog around it is
    // open.
    static bool CanClaim(const ItemDayLogin& tile) { return tile.objCanClaim.front()->ActiveSelf(); }
    static bool IsClaimed(const ItemDayLogin& tile) { return tile.objClaimed->ActiveSelf(); }
    bool RewardPopupShown() { return GlobalManager::Instance()->_rewardDialog->_popup->ActiveInHierarchy(); }

    UiDriver ui{engine, kFrame};
};

TEST_F(DailyLoginDialogTest, AFreshInstallClaimsDayOneThroughOneRewardPopupAndTheBadgeGoesOut) {
    LoadMain();
    Step(5);
    GlobalManager::SetCanShowRewardPurchase(true);
    ASSERT_TRUE(Shown<HomeUI>());
    EXPECT_EQ(DataManager::CurrentDailyDay(), 1);
    EXPECT_TRUE(BadgeLit());

    DailyLoginDialog* dialog = Open();
    ASSERT_EQ(dialog->_listItemDay.size(), 30u);
    ItemDayLogin& first = *dialog->_listItemDay[0];
    EXPECT_TRUE(CanClaim(first));
    EXPECT_FALSE(CanClaim(*dialog->_listItemDay[1]));
    EXPECT_EQ(first.txtAmount->GetText(), "50") << "5 stored gold show as 50";
    EXPECT_EQ(first.txtDay->GetText(), "1");
    EXPECT_EQ(platform::Prefs::GetInt("tut_daily_login"), 1);

    // The balance is read before the tap so that the check below measures the payment alone: 5
    // gold, although the tile shows 50.
    const int gold = ResData::Gold();
    ui.Tap(first.gameObject());
    EXPECT_FALSE(dialog->gameObject().ActiveInHierarchy()) << "a claim closes the calendar";
    EXPECT_TRUE(RewardPopupShown());
    // The claim is stored by the tap itself, before the popup has finished.
    EXPECT_EQ(platform::Prefs::GetString("daily_login_claimed"), "0");
    EXPECT_FALSE(BadgeLit());
    // Nothing is tapped here: the popup goes away by itself within these frames.
    Step(40);
    EXPECT_FALSE(RewardPopupShown());
    EXPECT_EQ(ResData::Gold(), gold + 5);
    EXPECT_EQ(GlobalManager::Instance()->Queue().WaitingCount(), 0u);
}

TEST_F(DailyLoginDialogTest, StoredClaimsMarkTheirTilesAndOnlyReachableUnclaimedTilesPay) {
    // A count of 3 reaches indexes 0 to 2, and 0 and 2 are claimed. Index 1 is then the one tile
    // that pays, and index 3 is neither claimable nor claimed.
    StartAs(3, "0,2");
    DailyLoginDialog* dialog = Open();
    EXPECT_TRUE(IsClaimed(*dialog->_listItemDay[0]));
    EXPECT_TRUE(CanClaim(*dialog->_listItemDay[1]));
    EXPECT_TRUE(IsClaimed(*dialog->_listItemDay[2]));
    EXPECT_FALSE(CanClaim(*dialog->_listItemDay[3]) || IsClaimed(*dialog->_listItemDay[3]));

    for (int locked : {2, 3}) {  // a claimed and a later tile change nothing
        SCOPED_TRACE(locked);
        ui.Tap(dialog->_listItemDay[static_cast<size_t>(locked)]->gameObject());
        Step();
        EXPECT_TRUE(dialog->gameObject().ActiveInHierarchy());
        EXPECT_FALSE(RewardPopupShown());
        EXPECT_EQ(platform::Prefs::GetString("daily_login_claimed"), "0,2");
    }
    // Index 1 is still due, so the ignored taps must leave the badge lit. Claiming it appends to
    // the list, giving "0,2,1", and puts the badge out.
    EXPECT_TRUE(BadgeLit());
    ui.Tap(dialog->_listItemDay[1]->gameObject());
    EXPECT_EQ(platform::Prefs::GetString("daily_login_claimed"), "0,2,1");
    EXPECT_FALSE(BadgeLit());
}

TEST_F(DailyLoginDialogTest, ReopeningReusesTheTilesAndRefreshesThem) {
    StartAs(2, "");
    DailyLoginDialog* dialog = Open();
    // The address of the tile is kept to show that a second opening refreshes the existing thirty
    // tiles instead of building new ones.
    const ItemDayLogin* tile = dialog->_listItemDay[1].Get();
    ui.Tap(dialog->_listItemDay[1]->gameObject());
    // The reward popup must be gone before the hub's login button is tapped again.
    Step(40);
    DailyLoginDialog* again = Open();
    EXPECT_EQ(again, dialog);
    ASSERT_EQ(again->_listItemDay.size(), 30u);
    EXPECT_EQ(again->_listItemDay[1].Get(), tile);
    EXPECT_TRUE(IsClaimed(*again->_listItemDay[1]));
    EXPECT_TRUE(CanClaim(*again->_listItemDay[0]));

    ui.Tap(again->_buttonClose->gameObject());
    EXPECT_FALSE(again->gameObject().ActiveInHierarchy());
    EXPECT_TRUE(Shown<HomeUI>());
    EXPECT_TRUE(BadgeLit()) << "day 1 is still to claim";
}

TEST_F(DailyLoginDialogTest, TheStripShowsTheNewestReachableDay) {
    StartAs(1, "");
    for (int current : {1, 4, 14, 27, 30}) {
        SCOPED_TRACE(current);
        // The count is changed between openings of the same dialog, so each show has to read the
        // pref again and scroll anew. The values cover both ends of the strip and its middle.
        platform::Prefs::SetInt("current_daily_day", current);
        DailyLoginDialog* dialog = Open();
        const auto* view = dialog->_listItemDayParent->ParentRect();
        const auto viewCorners = view->GetWorldCorners();
        const auto& tile = *dialog->_listItemDay[static_cast<size_t>(current - 1)];
        const auto corners = static_cast<const platform::ui::RectTransform&>(tile.transform()).GetWorldCorners();
        // Corner 0 gives the left edge and corner 2 the right edge. The whole tile must lie inside
        // the viewport, with half a unit allowed for rounding.
        EXPECT_GE(corners[0].x, viewCorners[0].x - 0.5f);
        EXPECT_LE(corners[2].x, viewCorners[2].x + 0.5f);
        ui.Tap(dialog->_buttonClose->gameObject());
    }
}

TEST_F(DailyLoginDialogTest, AnEpicCardDayAddsAtMostItsCardsAtOnce) {
    StartAs(14, "");
    DailyLoginDialog* dialog = Open();
    CardDataManager* cards = DataManager::Instance()->cardData;
    const size_t before = cards->ListCardsUnlock.size();
    ui.Tap(dialog->_listItemDay[13]->gameObject());  // day 14: one Epic card
    // One card is the upper limit, and the list is checked straight after the tap, without waiting
    // for the popup.
    EXPECT_LE(cards->ListCardsUnlock.size(), before + 1);
    EXPECT_TRUE(RewardPopupShown());
}

TEST_F(DailyLoginDialogTest, ClaimAllPaysEveryDueDayInOnePopupAndClosesLikeASingleClaim) {
    // A count of 4 with index 1 claimed leaves 0, 2 and 3 due. They are appended after the stored
    // entry in table order, giving "1,0,2,3".
    StartAs(4, "1");
    DailyLoginDialog* dialog = Open();
    EXPECT_FALSE(dialog->_buttonClaimFinal->gameObject().ActiveSelf()) << "the calendar hides it on every show";
    // The button is switched on by hand after opening, because showing the dialog would hide it
    // again.
    dialog->_buttonClaimFinal->gameObject().SetActive(true);
    Step();
    ui.Tap(dialog->_buttonClaimFinal->gameObject());
    EXPECT_EQ(platform::Prefs::GetString("daily_login_claimed"), "1,0,2,3");
    EXPECT_FALSE(dialog->gameObject().ActiveInHierarchy());
    EXPECT_TRUE(RewardPopupShown());
    EXPECT_EQ(GlobalManager::Instance()->Queue().WaitingCount(), 0u) << "one popup for all days";
    EXPECT_FALSE(BadgeLit()) << "the hub's badges are refreshed as after a single claim";
}

TEST_F(DailyLoginDialogTest, TheHubsLoginTutorialOpensTheCalendar) {
    StartAs(1, "");
    // StartAs marks this tutorial as seen, so the flag is cleared once the scene is loaded. The
    // flag, the gacha step and the gold are set before CheckTutGetGold, the call that brings up
    // the overlay.
    platform::Prefs::SetInt("tut_daily_login", 0);
    DataManager::Instance()->SetShowTutGacha(1);
    ResData::SetGold(5);
    Hub()->CheckTutGetGold();
    Step(10);
    auto* overlay = dynamic_cast<TutorialHomeUI*>(Hub()->CurrentTutorial());
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->rootDailyLogin->ActiveInHierarchy());
    ui.Tap(overlay->dailyLoginBtn->gameObject());
    Step(3);
    EXPECT_TRUE(Shown<DailyLoginDialog>());
    // Opening the calendar from the overlay stores the tutorial as seen, as opening it from the
    // hub's button does.
    EXPECT_EQ(platform::Prefs::GetInt("tut_daily_login"), 1);
}

}  // namespace
