// The ranking panel, the PvP leaderboard and the score reward track on their real templates,
// pressed through the event system: rows around the player, the player's row marked and scrolled
// to, re-ranking after score changes, the name entry, one rank for the player on both screens,
// and milestone claims.
#include <gtest/gtest.h>

#include "battle/internal/dialog_lookup.h"
#include "battle/leaderboard/leader_board_pvp_dialog.h"
#include "battle/leaderboard/my_rank_data.h"
#include "battle/leaderboard/rank_panel.h"
#include "battle/leaderboard/reward_point_dialog.h"
#include "battle/leaderboard/reward_point_saved_ids.h"
#include "framework/dialog/dialog_manager.h"
#include "platform/input/input.h"
#include "platform/prefs.h"
#include "battle/tournament_fixture.h"

namespace {

using tournament_test::TournamentFixture;

// Fixes the starting point the tests count on: the same generated top ranks on each run and a
// stored rank of 4000, but no player name, which is what makes the entry dialog open by itself.
class LeaderboardScreenTest : public TournamentFixture {
protected:
    LeaderboardScreenTest() {
        // The fixed seed makes the generated names and scores repeatable, so a failure can be run
        // again with the same list.
        platform::Random random(4);
        RankPanel::InitListTopRank(random);
        MyRankData::SetSttRank(4000);
    }
    // Shows the panel and runs a few frames, so the list has bound its cells before anyone asks
    // for one. Tests show it again and keep using their first pointer, so they rely on the dialog
    // being reused.
    RankPanel* Panel() {
        RankPanel* panel = Tolm::DialogManager::Show<RankPanel>(true);
        Run(0.05);
        return panel;
    }
    // The row a cell of the list shows, by its rank number.
    static std::string RankText(platform::ui::RectTransform* cell) {
        // The cell must not be null: `CellOf` gives one only for a row that currently has a cell,
        // so look it up near the scrolled position.
        return cell->gameObject().GetComponent<RankObject>()->indexTxt->GetText();
    }
    // The text goes to the input state and not to a named field, so the field has to be tapped
    // first to get the focus.
    void Type(const std::string& text) {
        platform::Input::State().AddTypedText(text);
        Run(0.05);
    }
};

TEST_F(LeaderboardScreenTest, ThePanelShowsTheWindowScrolledToThePlayerWithItsRowMarked) {
    scene.data->SetScorePVP(300);
    RankPanel* panel = Panel();
    // The window is 100 rows with the player at index 50, and the other tests use that index as
    // fixed.
    ASSERT_EQ(panel->m_ListUser.size(), 100u);
    EXPECT_EQ(panel->m_ListUser[50].name, "You");
    EXPECT_EQ(panel->m_ListUser[50].stt, 4000);
    EXPECT_EQ(panel->topRanks[0]->nameTxt->GetText(), RankPanel::listTopRank[0].name);
    auto* list = panel->_recyclableScrollRect.Get();
    // Rows 47, 48 and 49 come before index 50.
    EXPECT_EQ(list->TopVisibleIndex(), 47) << "the player's row is the fourth from the top";
    // A hundred rows share at most 14 cells, so cells are handed from row to row while scrolling.
    // That is why the background has to be set on each binding.
    EXPECT_LE(list->PooledCellCount(), 14);
    platform::ui::RectTransform* mine = list->CellOf(50);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(RankText(mine), "4000");
    EXPECT_EQ(mine->gameObject().GetComponent<RankObject>()->bgImg->Variation(), "selected");
    EXPECT_EQ(list->CellOf(49)->gameObject().GetComponent<RankObject>()->bgImg->Variation(), "light");
    for (int i = 0; i < 100; ++i) {
        if (i == 50) continue;  // the player's own, empty until the hub picks one
        // `std::stoi` throws on an empty string, so the player's row has to be skipped above. The
        // others hold a picture number from 1 to 31 as text.
        const int avatar = std::stoi(panel->m_ListUser[static_cast<size_t>(i)].avartar);
        EXPECT_TRUE(avatar >= 1 && avatar <= 31);
    }
    // The player's own picture is still unset here, and the row falls back to picture 1.
    EXPECT_EQ(mine->gameObject().GetComponent<RankObject>()->avartar->GetSprite()->Name(), "Avartar/1");
    EXPECT_TRUE(panel->inputNameDialog->ActiveSelf()) << "no name stored: the entry opens by itself";
    EXPECT_EQ(ads.banners.back(), "rank");

    // Scroll by the wheel far down and back: every re-bound cell keeps the right background.
    for (int i = 0; i < 40; ++i) {
        // Forty frames of wheel input carry the marked cell off to other rows. If binding did not
        // reset the background, the mark would travel with it.
        platform::Input::State().AddMouseScroll({0, -3});
        platform::Input::State().SetMousePosition(UiDriver::CentreOf(list->gameObject()));
        Run(1.0 / 60);
    }
    // Brings row 50 back into view. Its cell is looked up again, because `mine` may be showing
    // another row by now.
    list->ScrollToIndex(48);
    Run(0.05);
    ASSERT_NE(list->CellOf(50), nullptr);
    EXPECT_EQ(list->CellOf(50)->gameObject().GetComponent<RankObject>()->bgImg->Variation(), "selected");
    EXPECT_EQ(list->CellOf(52)->gameObject().GetComponent<RankObject>()->bgImg->Variation(), "light");
}

TEST_F(LeaderboardScreenTest, AScoreChangeReRanksThePlayerAndBothScreensAgree) {
    struct Step {
        const char* label;
        int32_t score;
    };
    // The order matters: each score is compared with the rank left by the step before, while the
    // branches below test it against 300. That works since 320 and 900 are both rises over their
    // predecessor and 100 is a fall.
    const Step steps[] = {{"unchanged", 300}, {"a rise of 20", 320}, {"a rise past the upper half", 900},
                          {"a fall past the lower half", 100}};
    scene.data->SetScorePVP(300);
    // Shown once before the loop, so the first step finds the score unchanged since the last visit
    // and must keep rank 4000.
    RankPanel* panel = Panel();
    panel->Hide();
    int32_t rank = 4000;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.label);
        scene.data->SetScorePVP(step.score);
        Panel();
        const DataUser& me = panel->m_ListUser[50];
        EXPECT_EQ(me.rankPoint, step.score);
        if (step.score == 300) {
            EXPECT_EQ(me.stt, rank);
        } else if (step.score > 300) {
            // A better rank is a smaller number, so a higher score must lower it.
            EXPECT_LT(me.stt, rank);
        } else {
            EXPECT_GT(me.stt, rank);
        }
        rank = me.stt;
        // The new rank has to be stored as well as shown, because the next step and the other
        // screen start from the stored one.
        EXPECT_EQ(MyRankData::sttRank(), rank);
        EXPECT_EQ(panel->m_ListUser.size(), 100u);
        EXPECT_EQ(panel->_recyclableScrollRect->TopVisibleIndex(), 47);
        EXPECT_EQ(RankText(panel->_recyclableScrollRect->CellOf(50)), std::to_string(rank));
        panel->Hide();
        auto* pvp = Tolm::DialogManager::Show<LeaderBoardPVPDialog>(true);
        EXPECT_EQ(pvp->_sttPlayer->GetText(), std::to_string(rank)) << "the two screens disagree on the player's rank";
        pvp->Hide();
    }
}

TEST_F(LeaderboardScreenTest, TheNameEntryTakesUpToElevenCharactersForTwoGems) {
    RankPanel* panel = Panel();
    // The entry is already open, as no name is stored, and the field is empty, so this press must
    // be refused.
    ui.Tap(panel->updateNameBtn->gameObject());
    EXPECT_TRUE(panel->m_WarningName->ActiveSelf());
    EXPECT_EQ(panel->m_WarningText->GetText(), RankPanel::kEmptyNameWarning);
    Run(2.1);
    EXPECT_FALSE(panel->m_WarningName->ActiveSelf()) << "a warning shows for 2 s";

    ui.Tap(panel->nametxt->gameObject());
    // One more than the limit. The text is accepted into the field and refused on confirming, with
    // no name stored and no gems spent.
    Type("Abcdefghijkl");  // twelve
    ui.Tap(panel->updateNameBtn->gameObject());
    EXPECT_EQ(panel->m_WarningText->GetText(), RankPanel::kLongNameWarning);
    EXPECT_EQ(MyRankData::PlayerName(), "");
    EXPECT_TRUE(shell.gems.empty());

    // A refusal leaves the twelve characters in the field; without clearing, the next text would
    // be added to them.
    panel->nametxt->SetText("");
    ui.Tap(panel->nametxt->gameObject());
    Type("Abcdefghijk");  // eleven
    ui.Tap(panel->updateNameBtn->gameObject());
    EXPECT_EQ(MyRankData::PlayerName(), "Abcdefghijk");
    // One entry of 2 shows that the gems were taken once, for the accepted name alone.
    EXPECT_EQ(shell.gems, (std::vector<int32_t>{2}));
    EXPECT_FALSE(panel->inputNameDialog->ActiveSelf());
    // The row shows the new name straight away, without the panel being opened again.
    EXPECT_EQ(panel->_recyclableScrollRect->CellOf(50)->gameObject().GetComponent<RankObject>()->nameTxt->GetText(),
              "Abcdefghijk");
    EXPECT_EQ(Count("rank_screen_click update_name"), 1);

    panel->Hide();
    Panel();
    EXPECT_FALSE(panel->inputNameDialog->ActiveSelf()) << "with a name stored the entry stays shut";
    ui.Tap(panel->_btnBack->gameObject());
    EXPECT_EQ(shell.homes, 1);
    EXPECT_EQ(Count("rank_screen_click back"), 1);
}

TEST_F(LeaderboardScreenTest, MilestonesAreClaimedOnceThroughTheQueue) {
    // The milestones checked here lie 50 points apart, at (index + 1) * 50: index 2 needs 150,
    // index 3 needs 200 and index 18 needs 950. A score of 150 therefore sits exactly on the
    // third.
    scene.data->SetScorePVP(150);
    auto* pvp = Tolm::DialogManager::Show<LeaderBoardPVPDialog>(true);
    Run(0.05);
    RewardPointDialog* track = pvp->_rewardTrack.Get();
    ASSERT_EQ(track->_listItemDay.size(), 20u);
    RewardPointItem* third = track->_listItemDay[2].Get();  // 150 points: a common pack
    EXPECT_TRUE(third->_claimBtn->IsInteractable()) << "a score equal to the requirement can claim";
    EXPECT_FALSE(track->_listItemDay[3]->_claimBtn->gameObject().ActiveSelf()) << "200 points: locked";
    EXPECT_EQ(track->_listItemDay[0]->_num->GetText(), "200") << "gold shows x10";

    // The track scrolls sideways; bring the item into view and press its button.
    ui.Tap(third->_claimBtn->gameObject());
    ASSERT_EQ(queue.entries.size(), 1u);
    EXPECT_EQ(queue.entries[0], std::make_pair(RewardPointKind::PackCommon, 1));
    // A claim is saved by the item's index, not by its points.
    EXPECT_EQ(RewardPointSavedIds::LoadIntArray(), (std::vector<int32_t>{2}));
    EXPECT_TRUE(third->_claimDone->ActiveSelf());
    // Calls the method directly, past the button, so the refusal must come from `ClaimReward`
    // itself and not just from a disabled button.
    third->ClaimReward();  // a second claim is refused
    EXPECT_EQ(queue.entries.size(), 1u);

    // The score falls below it: locked, not claimed; back above: claimed, never again.
    pvp->Hide();
    scene.data->SetScorePVP(120);
    Tolm::DialogManager::Show<LeaderBoardPVPDialog>(true);
    // At 120 points the lock takes precedence over the saved claim. The claim is not forgotten: at
    // 960 the item shows as claimed again without a new entry being made.
    EXPECT_FALSE(third->_claimDone->ActiveSelf());
    EXPECT_TRUE(third->_locked->ActiveSelf());
    pvp->Hide();
    scene.data->SetScorePVP(960);
    Tolm::DialogManager::Show<LeaderBoardPVPDialog>(true);
    EXPECT_TRUE(third->_claimDone->ActiveSelf());
    EXPECT_FALSE(third->_claimBtn->IsInteractable());
    // 960 is enough for 950. The reward arrives as one queue entry with an amount of 2, not as two
    // entries.
    track->_listItemDay[18]->ClaimReward();  // 950: two epic boxes
    EXPECT_EQ(queue.entries.back(), std::make_pair(RewardPointKind::BoxEpic, 2));
#if CARDGAME_DEVELOPER
    ASSERT_TRUE(track->_inCreasePointButton);
    ui.Tap(track->_inCreasePointButton->gameObject());
    // The button adds 50 to the 960 set above.
    EXPECT_EQ(scene.data->ScorePVP(), 1010);
#endif
}

}  // namespace
