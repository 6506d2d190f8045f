// The developer cheat panel (developer builds only), pressed through the event system.
#include "home/settings/test_game.h"

#if CARDGAME_DEVELOPER

#include <gtest/gtest.h>

#include "cards/progress/res_data.h"
#include "home/layouts/test_game_layout.h"
#include "home/home_fixture.h"

namespace {

// Drives the cheat panel by tapping its buttons on the home fixture's canvas. The constructor
// fills the card catalogue, builds the panel and opens it, so each test starts with the dialog
// showing and a known number of cards to unlock.
class TestGameTest : public HomeFixture {
protected:
    TestGameTest() {
        // Exactly three catalogue cards exist, which is where the 3 unlocked cards in the test
        // below come from.
        for (int i = 0; i < 3; ++i) {
            auto card = std::make_shared<CardDataSO>();
            card->ID = std::to_string(i);
            card->Rarity = 0;
            card->Star = 1;
            cards->dataCardStatsSO->DataStatsBase.push_back(card);
        }
        cheats = HomeLayouts::BuildTestGame(canvas);
        Step();
        ui.Tap(cheats->btnCheat->gameObject());
    }
    TestGame* cheats = nullptr;
};

TEST_F(TestGameTest, EndingABattleOrAMiniGameOutsideOneDoesNothingAndThePanelStays) {
    ASSERT_TRUE(cheats->cheatDialog->ActiveSelf());
    ui.Tap(cheats->btnWinPvp->gameObject());
    ui.Tap(cheats->btnPassMiniGame->gameObject());
    // With no battle or mini game running, the taps must pass without closing the panel.
    EXPECT_TRUE(cheats->cheatDialog->ActiveSelf());
}

TEST_F(TestGameTest, UnlockAllHidesTheThreeUnlockButtonsAndGoldRisesBy10000Shown) {
    ui.Tap(cheats->btnUnlockAll->gameObject());
    EXPECT_EQ(cards->ListCardsUnlock.size(), 3u);
    for (auto* b : {&cheats->btnUnlockOld, &cheats->btnUnlockNew, &cheats->btnUnlockAll}) EXPECT_FALSE((*b)->gameObject().ActiveSelf());
    const int shown = ResData::GoldVisualUI();
    ui.Tap(cheats->btnAddGold->gameObject());
    // The rise is measured on the displayed figure, not on the stored gold units.
    EXPECT_EQ(ResData::GoldVisualUI(), shown + 10000);
    ui.Tap(cheats->btnCloseCheat->gameObject());
    EXPECT_FALSE(cheats->cheatDialog->ActiveSelf());
}

}  // namespace

#endif
