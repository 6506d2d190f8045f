// The hub on its real template, pressed through the event system: the tournament gate and its
// toasts, backdrop paging, the collection hint's timing, the showcase model rule and the order of
// the home tutorials.
#include "home/hub/home_ui.h"

#include <gtest/gtest.h>

#include "battle/tournament/modify_card_dialog.h"
#include "battle/leaderboard/rank_panel.h"
#include "battle/tournament/tournament_screen_templates.h"
#include "cards/progress/res_data.h"
#include "framework/tutorial/tutorial.h"
#include "home/home_fixture.h"
#include "home/gift_box/gift_box_notify.h"
#include "home/hub/tutorial_home_ui.h"
#include "cards/screens/card_screen_services.h"
#include "cards/store/card_store_dialog.h"
#include "cards/room/shelfs_dialog.h"

namespace {

class HomeUITest : public HomeFixture {};

// Checks the two conditions in the order the hub tests them: with no plays and no cards, the toast
// about plays wins.
TEST_F(HomeUITest, TheTournamentGateNeedsTwoPlaysThenSixCards) {
    HomeUI* hub = ShowHome();
    ui.Tap(hub->_btnPvp->gameObject());
    EXPECT_EQ(Toast(), HomeUI::kPvpLockedToast);

    // Meets the play condition exactly. The five cards added next stay one short of the six
    // needed, so only the card condition can stop the player.
    data->SetCountPlayMiniGame(2);
    for (int i = 0; i < 5; ++i) {
        auto card = std::make_shared<CardDataSO>();
        card->ID = std::to_string(i);
        cards->ListCardsUnlock.push_back(card);
    }
    // Lets time pass after the first toast before the next press. The two texts differ, so a
    // leftover first toast would fail the check.
    Run(1.5);
    ui.Tap(hub->_btnPvp->gameObject());
    EXPECT_EQ(Toast(), HomeUI::kPvpCardsToast);
}

TEST_F(HomeUITest, TheTournamentAndRankingButtonsOpenTheirScreens) {
    // The home fixture does not register the battle screens, so this must come before the
    // tournament button is pressed.
    TournamentScreenTemplates::Register(engine.Templates());
    data->SetCountPlayMiniGame(2);
    // Six cards is the smallest number that passes the gate.
    for (int i = 1; i <= 6; ++i) {
        auto card = std::make_shared<CardDataSO>();
        card->ID = std::to_string(i);
        card->Star = 1;
        cards->ListCardsUnlock.push_back(card);
    }
    HomeUI* hub = ShowHome();
    ui.Tap(hub->_btnPvp->gameObject());
    auto* builder = Tolm::DialogManager::Get<ModifyCardDialog>();
    EXPECT_TRUE(builder->gameObject().ActiveSelf());
    EXPECT_FALSE(hub->gameObject().ActiveSelf()) << "the deck builder hides the other dialogs";

    // The deck builder hid the hub, so it has to be shown again before its ranking button can be
    // tapped.
    hub = ShowHome();
    ui.Tap(hub->_btnRank->gameObject());
    EXPECT_TRUE(Tolm::DialogManager::Get<RankPanel>()->gameObject().ActiveSelf());
    EXPECT_FALSE(hub->gameObject().ActiveSelf());
}

TEST_F(HomeUITest, BackdropPagingShowsTheRightArrowsAndComingSoonButtons) {
    // Must be set before the hub is shown, because the hub decides about the hint and its blocker
    // as it appears.
    HomeUI::SetOnShowBottom(1);  // no collection hint blocking the stage
    HomeUI* hub = ShowHome();
    EXPECT_FALSE(hub->comingsoon1Btn->gameObject().ActiveSelf());
    EXPECT_TRUE(hub->packIapHome->ActiveSelf());
    // Paging starts at index 0 and runs from -1 to 1. One press reaches the right end, where the
    // next arrow disappears.
    ui.Tap(hub->nextBG->gameObject());
    EXPECT_EQ(hub->currentBackgroundIndex, 1);
    EXPECT_FALSE(hub->nextBG->gameObject().ActiveSelf());
    EXPECT_TRUE(hub->comingsoon2Btn->gameObject().ActiveSelf());
    EXPECT_FALSE(hub->packIapHome->ActiveSelf());
    // Called directly because the arrow is hidden at this end and cannot be tapped. The index must
    // stay at 1.
    hub->NextBackground();  // at 1: nothing
    EXPECT_EQ(hub->currentBackgroundIndex, 1);
    ui.Tap(hub->comingsoon2Btn->gameObject());
    EXPECT_EQ(Toast(), HomeUI::kComingSoonToast);
    // Two presses go from 1 through 0 to -1, the left end, where the back arrow disappears in
    // turn.
    ui.Tap(hub->preBG->gameObject());
    ui.Tap(hub->preBG->gameObject());
    EXPECT_EQ(hub->currentBackgroundIndex, -1);
    EXPECT_FALSE(hub->preBG->gameObject().ActiveSelf());
}

TEST_F(HomeUITest, TheCollectionHintAppearsTwoSecondsAfterTheFirstEntryWithTheBlockerOnAtOnce) {
    // The bottom flag is left unset here, which makes this count as the first entry.
    HomeUI* hub = ShowHome();
    EXPECT_TRUE(hub->_objBlock->ActiveSelf());
    EXPECT_FALSE(hub->_btnListCardCollection->gameObject().ActiveSelf());
    // This and the next run bracket the two seconds: the button is still hidden at about 1.9 s and
    // shown at about 2.1 s.
    Run(1.9);
    EXPECT_FALSE(hub->_btnListCardCollection->gameObject().ActiveSelf());
    Run(0.2);
    EXPECT_TRUE(hub->_btnListCardCollection->gameObject().ActiveSelf());
    EXPECT_TRUE(hub->_handTutorialBuyPack->ActiveSelf());

    // With the flag set, a new show skips the hint: no blocker, and the collection button is there
    // without a wait.
    HomeUI::SetOnShowBottom(1);
    hub->Hide();
    ShowHome();
    EXPECT_FALSE(hub->_objBlock->ActiveSelf());
    EXPECT_TRUE(hub->_btnListCardCollection->gameObject().ActiveSelf());
}

TEST_F(HomeUITest, TheShowcaseModelNeedsTheVipPackOrTheSpecialBox) {
    HomeUI* hub = ShowHome();
    // Passing true is only a request. The player owns neither item yet, so the model stays hidden.
    hub->ActiveModelMain(true);
    EXPECT_FALSE(hub->modelAnimalPreview->ActiveSelf());
    ResData::SetIsBoughtBoxSpecial(true);
    hub->ActiveModelMain(true);
    EXPECT_TRUE(hub->modelAnimalPreview->ActiveSelf());
    // Passing false hides the model even though the special box is owned.
    hub->ActiveModelMain(false);
    EXPECT_FALSE(hub->modelAnimalPreview->ActiveSelf());
}

TEST_F(HomeUITest, TheFirstShowWithTwoPlaysMarksTheTournamentDialogOnce) {
    data->SetCountPlayMiniGame(2);
    HomeUI* hub = ShowHome();
    EXPECT_EQ(data->IsShowDialogPVP(), 1);
    // 5 is a value the first show did not write. If the second show marked the dialog again, the 5
    // would be overwritten.
    data->SetIsShowDialogPVP(5);
    hub->Hide();
    ShowHome();
    EXPECT_EQ(data->IsShowDialogPVP(), 5);
}

TEST_F(HomeUITest, RankTutorialFirstThenTheGachaTutorialAfterItsOverlayWasUsed) {
    // At 1 the collection tutorial is due. Showing the hub starts it and moves the stored value on
    // to 2, so the second show below can go on to the gacha tutorial.
    data->SetShowTutCollection(1);
    HomeUI* hub = ShowHome();
    ASSERT_NE(hub->CurrentTutorial(), nullptr);
    EXPECT_EQ(data->ShowTutCollection(), 2);
    auto* overlay = dynamic_cast<TutorialHomeUI*>(hub->CurrentTutorial());
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->rootCollection->ActiveSelf());
    EXPECT_FALSE(overlay->rootGacha->ActiveSelf());
    // While one highlight is active, the button of another must not react to a press.
    EXPECT_FALSE(overlay->btnGacha->Interactable());
    // The overlay fades in first, and it is tapped only after that.
    Run(0.6);  // faded in

    ui.Tap(overlay->btnCollection->gameObject());  // the overlay goes with its button
    // One frame lets the removal of the overlay take effect before the hub is asked for its
    // current tutorial.
    Step();
    EXPECT_EQ(hub->CurrentTutorial(), nullptr);

    hub->Hide();
    ShowHome();
    // A second show of the same hub is needed to reach the next tutorial; closing the first one
    // does not start it.
    auto* gacha = dynamic_cast<TutorialHomeUI*>(hub->CurrentTutorial());
    ASSERT_NE(gacha, nullptr);
    EXPECT_TRUE(gacha->rootGacha->ActiveSelf());
    EXPECT_EQ(data->ShowTutGacha(), 1);
}

TEST_F(HomeUITest, AnOverlayOfAKindTheHubDoesNotServeShowsNoButton) {
    HomeUI* hub = ShowHome();
    (void)hub;
    // Works on a separate copy of the hub's overlay, so kinds the hub would not start can be
    // passed in directly.
    auto* overlay = platform::Instantiate(*hub->tutHomeUI, &hub->transform())->GetComponent<TutorialHomeUI>();
    overlay->gameObject().SetActive(true);
    for (ETutorial kind : {ETutorial::BackStore, ETutorial::BackHome, ETutorial::Modify}) {
        // The same overlay is set up three times in a row, and after each call all six roots must
        // be off.
        overlay->InitTut({}, kind);
        for (auto* root : {&overlay->rootShop, &overlay->rootGacha, &overlay->rootCollection, &overlay->rootSpin,
                           &overlay->rootDailyLogin, &overlay->rootDailyTask})
            EXPECT_FALSE((*root)->ActiveSelf());
    }
}

TEST_F(HomeUITest, EachHighlightOfTheTutorialOverlaySitsOverItsRealButton) {
    HomeUI* hub = ShowHome();
    auto* overlay = platform::Instantiate(*hub->tutHomeUI, &hub->transform())->GetComponent<TutorialHomeUI>();
    overlay->gameObject().SetActive(true);
    // All six highlights are turned on together, so a single step can lay them out for measuring.
    for (auto* root : {&overlay->rootShop, &overlay->rootGacha, &overlay->rootCollection, &overlay->rootSpin,
                       &overlay->rootDailyLogin, &overlay->rootDailyTask})
        (*root)->SetActive(true);
    Step();
    auto centre = [](const platform::ui::Button& button) {
        // Corners 0 and 2 lie diagonally opposite, so half their sum is the centre: (0, 0) and
        // (100, 40) give (50, 20). World corners are used because a button and its highlight have
        // different parents, which makes their anchored positions incomparable.
        const auto corners = static_cast<const platform::ui::RectTransform&>(button.transform()).GetWorldCorners();
        return (corners[0] + corners[2]) * 0.5f;
    };
    // The daily and quest buttons stand in a row of their own, not on the hub's root.
    const std::pair<platform::ui::Button*, platform::ui::Button*> pairs[] = {
        {hub->_btnShop.Get(), overlay->btnShop.Get()},         {hub->_btnGacha.Get(), overlay->btnGacha.Get()},
        {hub->_btnListCardCollection.Get(), overlay->btnCollection.Get()}, {hub->_btnSpin.Get(), overlay->btnSpin.Get()},
        {hub->_btnDailyLogin.Get(), overlay->dailyLoginBtn.Get()},      {hub->_btnDailyQuest.Get(), overlay->dailyTaskBtn.Get()}};
    // Moving a button in the hub's layout without moving its highlight fails here. The printed
    // object name tells which pair is off.
    for (const auto& [real, highlight] : pairs) {
        ASSERT_NE(real, nullptr);
        const platform::Vector3 a = centre(*real), b = centre(*highlight);
        EXPECT_NEAR(a.x, b.x, 0.5f) << real->gameObject().Name();
        EXPECT_NEAR(a.y, b.y, 0.5f) << real->gameObject().Name();
    }
}

TEST_F(HomeUITest, TheCardStoreAndCollectionButtonsOpenTheCardScreens) {
    // Without this the first-entry hint would put its blocker over the hub and keep the collection
    // button hidden.
    HomeUI::SetOnShowBottom(1);
    HomeUI* hub = ShowHome();
    // Cleared first, so the true read after the tap can only come from opening the store.
    CardScreenServices::Shell().SetBackHome(false);
    ui.Tap(hub->_btnCollect->gameObject());
    auto* store = Tolm::DialogManager::Get<CardStoreDialog>();
    EXPECT_TRUE(store->gameObject().ActiveSelf());
    EXPECT_FALSE(hub->gameObject().ActiveSelf());
    EXPECT_TRUE(CardScreenServices::Shell().IsBackHome()) << "leaving the store returns home";

    // Passing true hides the other dialogs, here the store. The hub comes back as the same object,
    // so the pointer taken above is still used below.
    Tolm::DialogManager::Show<HomeUI>(true);  // back home, as the store's way out does
    Step();
    EXPECT_FALSE(store->gameObject().ActiveSelf());
    ui.Tap(hub->_btnListCardCollection->gameObject());
    EXPECT_TRUE(Tolm::DialogManager::Get<ShelfsDialog>()->gameObject().ActiveSelf());
    EXPECT_FALSE(hub->gameObject().ActiveSelf());
}

}  // namespace

namespace {

TEST_F(HomeUITest, TheGiftBadgeShowsTheDaysFirstGiftReadyOnANewInstall) {
    HomeUI* hub = ShowHome();
    // The badge is read after two seconds of frames, not straight after the hub appears, so it has
    // had time to update.
    Run(2.0);
    ASSERT_FALSE(hub->_timeNotifies.empty());
    // The gift badge is expected first in the hub's list, so reordering that list breaks this
    // test.
    TimeNotify* gift = hub->_timeNotifies[0].Get();
    // Asks about the whole hierarchy, because the text counts as hidden when a parent is off even
    // if its own flag is on.
    EXPECT_FALSE(gift->countdownText->gameObject().ActiveInHierarchy());
    auto* giftBadge = dynamic_cast<GiftBoxNotify*>(gift);
    ASSERT_NE(giftBadge, nullptr);
    EXPECT_FALSE(giftBadge->countdownBox->ActiveSelf());  // no empty pill over the button
    EXPECT_TRUE(gift->notifyObject->ActiveSelf());
    // The badge and the button must agree: a gift shown as ready can also be pressed.
    EXPECT_TRUE(hub->_btnGiftBox->Interactable());
}

}  // namespace
