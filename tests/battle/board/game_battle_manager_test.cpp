// The battle manager around whole battles: creation from the battle's address, one result per
// battle, counters, task progress, score and analytics, the failed load, the decks and teardown.
#include "battle/board/game_battle_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/screens/back_menu_panel.h"
#include "battle/screens/ingame_pvp_dialog.h"
#include "battle/tournament/modify_card_dialog.h"
#include "battle/tournament/tournament_screen_templates.h"
#include "battle/battle_shell_fakes.h"
#include "cards/progress/const.h"
#include "platform/capturing_log_sink.h"
#include "platform/prefs.h"

namespace battle_shell_test {
namespace {

using ::testing::ElementsAre;

// Fight in these tests only asks for a battle; gameBattle is filled on a later frame, so a test
// steps the scene before it touches the battle. heard_ keeps the calls in their order, and the
// analytics lists keep growing through a whole test.
class GameBattleManagerTest : public ShellFixture {
protected:
    GameBattleManager& Manager() { return *scene_.manager; }
    DataManager& Data() { return *scene_.data; }
    // The registered dialog of type T, without making one.
    template <class T>
    T* Existing() const {
        // The first match wins. Null means that no such dialog is registered, which a caller has
        // to expect.
        for (const auto& dialog : scene_.dialogs->Dialogs)
            if (auto* found = dynamic_cast<T*>(dialog.Get())) return found;
        return nullptr;
    }
    // Creates a battle with `deck` and steps until it stands in its initial choice.
    void CreateToChoice(const std::vector<headless_battle::CardPtr>& deck) {
        scene_.Fight(deck);
        scene_.StepFor(0.1);
        // An ASSERT in a void helper leaves only the helper, so the calling test runs on. The
        // limit of 10 on the wait below is not checked either: a battle that never reaches its
        // choice shows up in the caller's own expectations.
        ASSERT_TRUE(Manager().gameBattle);
        scene_.PlayUntil([&] { return Manager().gameBattle->battleState == EBattleState::ChooseCardInit; }, 10);
    }
};

TEST_F(GameBattleManagerTest, CreateBattleLoadsTheBattleObjectLinksItAndStartsIt) {
    scene_.Fight(Deck(0, 3));
    EXPECT_TRUE(heard_.Has("banner pvp_ingame_dialog")) << "the HUD is up";
    EXPECT_EQ(heard_.calls.back(), "overlay show");
    EXPECT_FALSE(Manager().gameBattle) << "it loads on a later frame";
    scene_.StepFor(0.1);
    // ASSERT rather than EXPECT, because the next line dereferences the reference.
    ASSERT_TRUE(Manager().gameBattle);
    GameBattle& battle = *Manager().gameBattle;
    EXPECT_EQ(battle.links.manager, &Manager());
    EXPECT_NE(battle.links.hud, nullptr) << "the live battle HUD";
    EXPECT_EQ(battle.cardLinks.catalogue, &Manager().Catalogue());
    EXPECT_TRUE(heard_.Has("overlay hide"));
    // The banner being the last call also proves the order: the overlay was hidden before it.
    EXPECT_EQ(heard_.calls.back(), "banner pvp");
    // ElementsAre fails on a second event too, so the start is reported exactly once. 0001 is the
    // play number padded to four digits.
    EXPECT_THAT(scene_.analytics.detailed, ElementsAre("pvp_start level_id=0001"));
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
}

TEST_F(GameBattleManagerTest, AFailedLoadHidesTheOverlayTellsThePlayerAndCountsNoBattle) {
    TournamentScreenTemplates::Register(engine_.Templates());
    // A factory that returns null makes just this address fail, while the dialogs the test looks
    // at afterwards can still be made.
    engine_.Templates().Register(GameBattleManager::kBattleAddress, []() -> platform::GameObject* { return nullptr; });
    {
        // Lives for this block only, so the search covers just the request and its load.
        platform::CapturingLogSink log;
        scene_.Fight(Deck(0, 3));
        scene_.StepFor(0.2);
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "could not be made"));
    }
    EXPECT_TRUE(heard_.Has("overlay hide"));
    EXPECT_FALSE(heard_.Has("banner pvp"));
    EXPECT_FALSE(Manager().gameBattle);
    EXPECT_FALSE(Manager().IsBattleRunning());
    auto* toast = dynamic_cast<Tolm::NotificationDialog*>(scene_.dialogs->currentDialog.Get());
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->messageLabel->GetText(), GameBattleManager::kLoadFailedMessage);
    // Back on the deck builder, not on an empty battle HUD.
    ModifyCardDialog* deckBuilder = Existing<ModifyCardDialog>();
    ASSERT_NE(deckBuilder, nullptr);
    EXPECT_TRUE(deckBuilder->gameObject().ActiveInHierarchy());
    EXPECT_FALSE(Existing<IngamePVPDialog>()->gameObject().ActiveInHierarchy());
    Manager().LoseBattle();  // a late result of the battle that never was
    // The play counters carry the proof that nothing was counted: 0 plays, and a next play number
    // still at 1, where a counted battle moves it to 2. The score alone would say little, since a
    // loss at 0 stays at 0.
    EXPECT_EQ(Data().CountPlayPVP(), 0);
    EXPECT_EQ(Data().CountTimePlayBattlePVP(), 1);
    EXPECT_EQ(Data().ScorePVP(), 0);
}

TEST_F(GameBattleManagerTest, OneResultPerBattleWithItsCountersTasksScoreAndAnalytics) {
    // A win adds 20, so 1190 becomes 1210. Had the second WinBattle counted as well, it would be
    // 1230; the loss after it would take 5.
    Data().SetScorePVP(1190);
    CreateToChoice(Deck(0, 3));
    // Gives the battle a length to report. The expected text stops after the first digit, so 41
    // and 42 both pass and the few frames before the choice don't matter.
    scene_.StepFor(41.0);
    Manager().WinBattle();
    Manager().WinBattle();   // the opponent's time-out after the end
    Manager().LoseBattle();  // the empty-opponent check after the end
    EXPECT_EQ(Data().CountPlayPVP(), 1);
    EXPECT_EQ(Data().CountWinPVP(), 1);
    EXPECT_EQ(Data().CountLosePvp(), -1);
    EXPECT_EQ(Data().ScorePVP(), 1210);
    EXPECT_EQ(Data().CountTimePlayBattlePVP(), 2);
    EXPECT_EQ(Data().CurrLevelBattlePVP(), 16);
    EXPECT_EQ(Data().GetEventTaskProgress("2", "daily_"), 1);
    EXPECT_EQ(Data().GetEventTaskProgress("2", "noel_"), 1);
    EXPECT_EQ(Data().GetEventTaskProgress("3", "daily_"), 1);
    // One start and one win. ASSERT because the next line reads index 1.
    ASSERT_EQ(scene_.analytics.detailed.size(), 2u);
    EXPECT_THAT(scene_.analytics.detailed[1], ::testing::StartsWith("pvp_win level_id=0001 time_duration=4"));
    EXPECT_THAT(scene_.analytics.properties, ElementsAre("pvp_score=1210"));
    EXPECT_TRUE(Tolm::DialogManager::Get<VictoryPVPDialog>()->gameObject().ActiveInHierarchy());

    // The next battle carries the next play number.
    Manager().DestroyBattle();
    // The old battle object is released one second after DestroyBattle; 1.5 s lets it go before
    // the next battle is made.
    scene_.StepFor(1.5);
    CreateToChoice(Deck(0, 3));
    EXPECT_EQ(scene_.analytics.detailed.back(), "pvp_start level_id=0002");
}

TEST_F(GameBattleManagerTest, ALossTakesFiveNeverBelowZeroAndClearsTheUnclaimedStreakTask) {
    // 3 - 5 would be -2; the score stops at 0.
    Data().SetScorePVP(3);
    Data().SetEventTaskProgress("3", "daily_");
    Data().SetEventTaskProgress("3", "noel_");
    // The claimed reward is the only difference between the two tasks: both have progress 1, but
    // just the unclaimed one is cleared.
    Data().SetTaskRewardClaimed("3", "noel_");
    CreateToChoice(Deck(0, 3));
    Manager().LoseBattle();
    EXPECT_EQ(Data().ScorePVP(), 0);
    EXPECT_EQ(Data().CountLosePvp(), 1);
    // Looks for the stored key itself, so a progress written back as 0 would not pass.
    EXPECT_FALSE(platform::Prefs::HasKey("daily_task_progress_3"));
    EXPECT_EQ(Data().GetEventTaskProgress("3", "noel_"), 1) << "its reward was claimed: kept";
    EXPECT_THAT(scene_.analytics.properties, ElementsAre("pvp_score=0"));
    EXPECT_TRUE(Tolm::DialogManager::Get<DefeatPVPDialog>()->gameObject().ActiveInHierarchy());
}

TEST_F(GameBattleManagerTest, SurrenderFromThePausePanelOnlyWithARunningBattle) {
    // Brings up the HUD without a battle, so that the pause panel can be confirmed with nothing to
    // surrender.
    auto* hud = Tolm::DialogManager::Show<IngamePVPDialog>(true);
    ASSERT_NE(hud, nullptr);
    scene_.StepFor(0.1);
    Press(hud->_btnBackMenu.Get());
    // Opening the panel stops game time. Confirming it has to set the scale back to 1 even without
    // a battle, or the steps below would stand still.
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f);
    Press(hud->backMenuPanel->_btnOk.Get());  // no battle: the panel only closes
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(hud->backMenuPanel->gameObject().ActiveSelf());
    EXPECT_EQ(Data().CountPlayPVP(), 0);

    CreateToChoice(Deck(0, 3));
    Press(hud->_btnBackMenu.Get());
    Press(hud->backMenuPanel->_btnOk.Get());
    // Checked with no step in between: the surrender takes effect within the button press.
    EXPECT_EQ(Manager().gameBattle->battleState, EBattleState::Lose);
    EXPECT_EQ(Data().CountPlayPVP(), 1);
    EXPECT_EQ(Data().ScorePVP(), 0);
    // Read after the press, so the comparison covers only the 3 s that follow, in which a late
    // second result would arrive.
    const int32_t miniGames = Data().CountPlayMiniGame();
    scene_.StepFor(3.0);
    EXPECT_EQ(std::count(scene_.analytics.events.begin(), scene_.analytics.events.end(), "pvp_lose"), 1)
        << "no second result";
    EXPECT_EQ(Data().CountPlayMiniGame(), miniGames) << "a surrender counts no mini-game play";
    EXPECT_TRUE(Tolm::DialogManager::Get<DefeatPVPDialog>()->gameObject().ActiveInHierarchy());
}

TEST_F(GameBattleManagerTest, ASurrenderInTheMomentBetweenAWinAndItsReportChangesNothing) {
    Data().SetScorePVP(100);
    // No battle row for this play number: the opponent deck is empty and the battle is won at once.
    scene_.SetCounters(1000, 0);
    Data().SetCurrLevelBattlePVP(999);
    scene_.Fight(Deck(0, 3));
    // gameBattle is tested first because it stays null until the load has finished.
    ASSERT_TRUE(scene_.PlayUntil([&] { return Manager().gameBattle && Manager().gameBattle->IsOver(); }, 10));
    ASSERT_EQ(Manager().gameBattle->battleState, EBattleState::Win);
    // This is the gap the test needs: the battle is already over, but the manager has not had its
    // result and still counts it as running.
    ASSERT_TRUE(Manager().IsBattleRunning()) << "the win is reported 0.5 s after it";
    auto* hud = Tolm::DialogManager::Get<IngamePVPDialog>();
    Press(hud->_btnBackMenu.Get());
    Press(hud->backMenuPanel->_btnOk.Get());
    EXPECT_FALSE(hud->backMenuPanel->gameObject().ActiveSelf());
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
    // Longer than the 0.5 s delay, so the win's own report comes in now. It adds 20 to the 100; a
    // surrender that got through would have taken 5.
    scene_.StepFor(1.0);
    EXPECT_EQ(Manager().gameBattle->battleState, EBattleState::Win);
    EXPECT_EQ(Data().CountWinPVP(), 1);
    EXPECT_EQ(Data().CountPlayPVP(), 1);
    EXPECT_EQ(Data().ScorePVP(), 120);
    EXPECT_EQ(std::count(scene_.analytics.events.begin(), scene_.analytics.events.end(), "pvp_lose"), 0);
    EXPECT_TRUE(Tolm::DialogManager::Get<VictoryPVPDialog>()->gameObject().ActiveInHierarchy());
    // Existing instead of Get, because the defeat dialog may never have been made. Missing and
    // hidden are both right.
    DefeatPVPDialog* defeat = Existing<DefeatPVPDialog>();
    EXPECT_TRUE(defeat == nullptr || !defeat->gameObject().ActiveInHierarchy());
}

TEST_F(GameBattleManagerTest, DecksFromTheCollectionWhenNoneIsSavedAndNoOpponentWithoutARow) {
    CardDataManager& cards = *scene_.cards;
    // Seven cards for a deck of six, with the better two added last. Taking them in collection
    // order would put a Rarity 0 card in front and drop one of the best.
    for (const auto& card : Deck(0, 5)) cards.ListCardsUnlock.push_back(card);
    for (const auto& card : Deck(3, 2)) cards.ListCardsUnlock.push_back(card);
    Manager().GetInfoUser();
    ASSERT_EQ(Manager().listCardUserEquipped.size(), 6u);
    EXPECT_EQ(Manager().listCardUserEquipped[0]->Rarity, 3) << "best first";
    EXPECT_EQ(cards.GetListCardUseOnBattleMode()->size(), 6u) << "saved";

    Data().SetCountTimePlayBattlePVP(1);
    Manager().GetInfoOpponents();
    EXPECT_EQ(Manager().listCardEnemiesEquip.size(), 6u);
    Data().SetCountTimePlayBattlePVP(1000);
    Data().SetCurrLevelBattlePVP(999);  // no row has that play number
    Manager().GetInfoOpponents();
    // The call before filled this list with six cards, so an empty list shows that a failed lookup
    // clears the old opponent instead of leaving it.
    EXPECT_TRUE(Manager().listCardEnemiesEquip.empty());
    EXPECT_FALSE(Manager().lastWantPlayerWin.has_value());
}

TEST_F(GameBattleManagerTest, DestroyBattleReleasesTheBattleObjectOneSecondLater) {
    CreateToChoice(Deck(0, 3));
    // A Ref of the test's own, since the manager drops its reference at once. It does not keep the
    // object alive and turns false when the object is destroyed.
    platform::Ref<GameBattle> battle = Manager().gameBattle;
    Manager().DestroyBattle();
    EXPECT_FALSE(Manager().gameBattle);
    scene_.StepFor(0.5);
    EXPECT_TRUE(battle);
    // 0.5 + 0.7 = 1.2 s, just past the one-second delay.
    scene_.StepFor(0.7);
    EXPECT_FALSE(battle);
    Manager().DestroyBattle();  // none: nothing
}

}  // namespace
}  // namespace battle_shell_test
