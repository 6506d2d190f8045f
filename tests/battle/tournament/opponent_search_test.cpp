// The opponent search on its real template: the stored opponent, the shuffle, the automatic start
// about 3 s after it opens, and the cancel path (leaving early starts no battle, and the next
// fight starts exactly one). Also the new tournament popup.
#include <gtest/gtest.h>

#include "battle/tournament/find_opponents_pvp_dialog.h"
#include "battle/board/game_battle.h"
#include "battle/board/game_battle_data.h"
#include "battle/screens/ingame_pvp_dialog.h"
#include "battle/internal/dialog_lookup.h"
#include "battle/leaderboard/leader_board_pvp_dialog.h"
#include "battle/tournament/modify_card_dialog.h"
#include "battle/tournament/new_tournament_dialog.h"
#include "battle/leaderboard/my_rank_data.h"
#include "framework/dialog/dialog_manager.h"
#include "battle/tournament_fixture.h"

namespace {

using tournament_test::TournamentFixture;

// Gives each test a small collection and a saved deck on top of the tournament scene, so the
// search can go all the way to a battle. The tests move time with Run and judge the result mainly
// by how many battles were started.
class OpponentSearchTest : public TournamentFixture {
protected:
    // Runs after the base constructor, so the scene and its catalogue are ready. The order
    // matters: SaveDeck takes its three cards from those Own has just added.
    OpponentSearchTest() {
        Own(0, 6);
        SaveDeck(3);
    }
    FindOpponentsPVPDialog* Search() { return Tolm::DialogManager::Show<FindOpponentsPVPDialog>(true); }
    // Battle starts are logged to the scene's own analytics, a different recorder from the
    // fixture's `analytics` that Count reads.
    int Starts() const { return static_cast<int>(std::count(scene.analytics.events.begin(), scene.analytics.events.end(), "pvp_start")); }
};

TEST_F(OpponentSearchTest, ItStoresTheOpponentShufflesAndStartsTheBattleAfterThreeSeconds) {
    // A first row that does not lean toward the player, and score 0: 0 - d, floored at 0.
    auto rows = std::make_shared<ConfigGameBattleSOExcel>(*scene.data->gameBattleData->GetConfig());
    // The change is made on a copied config, which is then swapped in before the opponent is
    // chosen.
    rows->dataGameBattles[0].DefineWinLose = 0;
    scene.data->gameBattleData->configGameBattleSO = rows;
    scene.data->SetScorePVP(0);
    MyRankData::SetPlayerName("");
    MyRankData::SetAvrtar("12");
    // Both calls come before the dialog opens. No frame is stepped between Show and the first
    // checks, so the texts and the stored opponent must be in place once Show returns.
    scene.manager->GetInfoUser();
    scene.manager->GetInfoOpponents();
    FindOpponentsPVPDialog* search = Search();
    EXPECT_EQ(search->_nameUser->GetText(), "Player");
    EXPECT_EQ(search->_powerUser->GetText(), "0");
    EXPECT_EQ(FindOpponentsPVPDialog::CurrentOponentPower(), "0") << "a stored power is never negative";
    const int avatar = FindOpponentsPVPDialog::CurrentOponentAvatar();
    EXPECT_TRUE(avatar >= 1 && avatar <= 31);
    EXPECT_FALSE(FindOpponentsPVPDialog::CurrentOponentName().empty());
    EXPECT_EQ(ads.banners.back(), "pvp_find_opponents");

    // The three runs add up to 1.0 + 1.0 + 1.2 = 3.2 s. At 2.0 s the start is still pending; the
    // last run crosses the 3.0 s mark with 0.2 s to spare.
    Run(1.0);  // mid-shuffle
    Run(1.0);  // the stored opponent is on the screen
    EXPECT_EQ(search->_nameOpponent->GetText(), FindOpponentsPVPDialog::CurrentOponentName());
    EXPECT_FLOAT_EQ(search->_user->AnchoredPosition().x, 0);
    EXPECT_EQ(Starts(), 0);
    Run(1.2);  // 0.5 s of slide, then 2.5 s of real time
    EXPECT_EQ(Starts(), 1);
    EXPECT_TRUE(tournament::IsDialogActive<IngamePVPDialog>());
    EXPECT_FALSE(search->gameObject().ActiveSelf());
    EXPECT_FALSE(search->StartPending());
}

TEST_F(OpponentSearchTest, LeavingEarlyCancelsTheStartAndTheNextFightStartsOneBattle) {
    scene.manager->GetInfoUser();
    scene.manager->GetInfoOpponents();
    FindOpponentsPVPDialog* search = Search();
    Run(1.0);
    ui.Tap(search->_btnModify->gameObject());  // back to the deck builder within the 3 s
    // Checked before another frame runs, so the tap itself must cancel the pending start.
    EXPECT_FALSE(search->StartPending());
    auto* builder = tournament::FindDialog<ModifyCardDialog>();
    ASSERT_NE(builder, nullptr);
    ASSERT_TRUE(builder->gameObject().ActiveSelf());
    EXPECT_EQ(Count("pvp_fight_screen_click modify"), 1);
    // Brings the total to 5 s since the search opened, well past the moment the cancelled start
    // would have fired.
    Run(4.0);
    EXPECT_EQ(Starts(), 0) << "the search left early still started its battle";

    Run(0.1);
    ui.Tap(builder->_findOpponentButton->gameObject());  // fight again
    Run(3.5);
    EXPECT_EQ(Starts(), 1);
    // Three more seconds make 6.5 s since the second fight was tapped, enough for a leftover or
    // repeated timer to show up as a second start.
    for (int i = 0; i < 30; ++i) Run(0.1);
    EXPECT_EQ(Starts(), 1);
    // Counting the live battle objects as well catches an extra battle that logged no event.
    EXPECT_EQ(scene.engine.FindObjectsOfType<GameBattle>().size(), 1u);
}

TEST_F(OpponentSearchTest, CloseLeadsToThePvpLeaderboardWithoutABattle) {
    FindOpponentsPVPDialog* search = Search();
    Run(0.5);
    ui.Tap(search->_btnClose->gameObject());
    EXPECT_TRUE(tournament::IsDialogActive<LeaderBoardPVPDialog>());
    EXPECT_EQ(Count("pvp_fight_screen_click back"), 1);
    // With the 0.5 s above this makes 4.5 s, so a start that survived the close would have fired.
    Run(4.0);
    EXPECT_EQ(Starts(), 0);
}

TEST_F(OpponentSearchTest, OpponentPowerFollowsTheFirstRowAndNeverGoesBelowZero) {
    // The fixed seed makes the 200 rounds repeatable while still drawing many different offsets.
    platform::Random random(3);
    for (int i = 0; i < 200; ++i) {
        // The offset is 5 to 9 points, added when the flag is true and subtracted otherwise: 100
        // gives 105 to 109 or 91 to 95. From 3 even the smallest offset gives 3 - 5 = -2, which is
        // raised to 0.
        const int32_t up = FindOpponentsPVPDialog::OpponentPower(100, true, random);
        const int32_t down = FindOpponentsPVPDialog::OpponentPower(100, false, random);
        EXPECT_TRUE(up >= 105 && up <= 109) << up;
        EXPECT_TRUE(down >= 91 && down <= 95) << down;
        EXPECT_EQ(FindOpponentsPVPDialog::OpponentPower(3, false, random), 0);
    }
}

TEST_F(OpponentSearchTest, TheNewTournamentPopupsButtonsOnlyHideTheHandHint) {
    for (bool join : {true, false}) {
        SCOPED_TRACE(join ? "join" : "close");
        NewTournamentDialog* popup = Tolm::DialogManager::Show<NewTournamentDialog>();
        Run(0.05);
        // Both passes share one shell, so the check is on the increase and not on the total.
        const int before = shell.handHidden;
        ui.Tap((join ? popup->_btnJoin : popup->_btnClose)->gameObject());
        EXPECT_FALSE(popup->gameObject().ActiveSelf());
        EXPECT_EQ(shell.handHidden, before + 1);
        // Each test has a fresh scene, so a deck builder found here could only have come from the
        // popup: joining must not open it.
        EXPECT_EQ(tournament::FindDialog<ModifyCardDialog>(), nullptr);
    }
}

}  // namespace
