// The mini-game hub: the unlock table of its buttons, the one-time unlock with the carousel's
// jumps, the tournament's gates and toasts, the back bar, the reward preview, and the Play button
// that follows every unlock.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "mini_game_spine_fixture.h"
#include "minigames/hub_back_bar.h"
#include "minigames/hub_unlock_rule.h"
#include "minigames/mini_game_dialog.h"
#include "minigames/scroll_view_controller.h"
#include "minigames/select_mini_game_button.h"
#include "minigames/select_pvp.h"
#include "platform/prefs.h"

namespace minigames_test {
namespace {

// Drives the mini-game hub dialog inside the fixture's engine and checks what it does with the
// stored play count, tournament score and cards. A test writes those values to the stores, calls
// ShowHub, lets frames or real time pass, and then reads the buttons, the carousel and the fakes
// of the shell, ads, tournament and analytics. The helpers read through the shared hub pointer, so
// ShowHub has to run before them. Stored unlock flags stay within one test from one show to the
// next, and several checks depend on that.
class MiniGameHubTest : public MiniGameSpineFixture {
protected:
    // Hiding all dialogs first makes this a new show, so the hub takes in store values changed
    // since the last one. The single frame lets the show settle before anything is read.
    MiniGameDialog* ShowHub() {
        Tolm::DialogManager::HideAllDialog();
        hub = Tolm::DialogManager::Show<MiniGameDialog>(true);
        Step();
        return hub;
    }
    ScrollViewController* Carousel() const { return hub->_carousel.Get(); }
    // The hub's buttons: tournament, runner, then the four card games.
    std::array<SelectMiniGameButton*, 6> Items() const {
        // The order must match the unlocked columns of the unlock table, which is compared index
        // by index. It is not the carousel's order: the runner is second here, while the carousel
        // has the combine game at index 1.
        return {hub->_selectPvpButtons.Get(), hub->_btnSelectMiniGame.Get(),
                hub->_selectMiniGameButtons[0].Get(), hub->_selectMiniGameButtons[1].Get(),
                hub->_selectMiniGameButtons[2].Get(), hub->_selectMiniGameButtons[3].Get()};
    }
    // Replaces the list instead of adding to it, so a test can go from two cards to three. The
    // cards are default-made because only their number matters here.
    void GiveCards(int count) {
        cards->ListCardsUnlock.clear();
        for (int i = 0; i < count; ++i) cards->ListCardsUnlock.push_back(std::make_shared<CardDataSO>());
    }
    // Returns the texts of all live toasts, so comparing with a one-element vector also proves
    // that no other toast is on screen.
    std::vector<std::string> LiveToasts() const {
        std::vector<std::string> texts;
        for (auto* toast : engine.FindObjectsOfType<Tolm::NotificationDialog>()) texts.push_back(toast->messageLabel->GetText());
        return texts;
    }
    // The carousel's positions run from 0 to 1 in quarters: item 1 sits at 0.25, item 3 at 0.75
    // and item 4 at 1. The assertion ends only this helper, so the calling test carries on after a
    // failure.
    void CentreItem(int index) {
        hub->ScrollToPos(static_cast<float>(index) / 4.0f);
        Step();
        ASSERT_EQ(Carousel()->currItemIndex, index);
    }

    // Null until the first ShowHub. It only points at the dialog and does not own it.
    MiniGameDialog* hub = nullptr;
};

TEST_F(MiniGameHubTest, ButtonsUnlockByPlaysAndTournamentScore) {
    struct Case {
        const char* label;
        // Plays open the first three buttons, at 1, 3 and 11, and the score opens the last three,
        // at 50, 100 and 150. Neither stands in for the other: 40 plays with score 149 still leave
        // MatchPair locked.
        int32_t plays, score;
        std::array<bool, 6> unlocked;  // tournament, runner, Jigsaw, MatchPuzzle, Sort, MatchPair
    };
    const Case cases[] = {
        {"fresh install", 0, 0, {false, false, false, false, false, false}},
        {"the first play opens the tournament", 1, 0, {true, false, false, false, false, false}},
        {"three plays open the runner", 3, 0, {true, true, false, false, false, false}},
        {"eleven plays open the combine game", 11, 0, {true, true, true, false, false, false}},
        {"score 50", 1, 50, {true, false, false, true, false, false}},
        {"score 100", 1, 100, {true, false, false, true, true, false}},
        {"score 149, however many plays", 40, 149, {true, true, true, true, true, false}},
        {"score 150", 1, 150, {true, false, false, true, true, true}},
    };
    // The rows share one engine and its stored flags. After the row with eleven plays, the row
    // with score 50 goes back to one play and expects the runner and Jigsaw locked again, so the
    // state must come from the current counts and not from an earlier unlock.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        data->SetCountPlayMiniGame(c.plays);
        data->SetScorePVP(c.score);
        ShowHub();
        // A first unlock keeps its lock object up for one second, so reading sooner would find the
        // lock still active on an unlocked button.
        StepSeconds(1.1);  // first unlocks open their locks
        const auto items = Items();
        for (size_t i = 0; i < items.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(items[i]->isUnlock, c.unlocked[i]);
            EXPECT_EQ(items[i]->_lockGame->ActiveSelf(), !c.unlocked[i]);
            EXPECT_EQ(items[i]->_btnSelectGame->Interactable(), c.unlocked[i]);
        }
    }
}

TEST_F(MiniGameHubTest, AFirstUnlockStoresItsFlagJumpsTheCarouselAndOpensTheLockOnce) {
    data->SetCountPlayMiniGame(1);
    // Score 100 passes both 50 and 100, so the match and sort games have their first unlock in the
    // same show.
    data->SetScorePVP(100);
    ShowHub();
    SelectMiniGameButton* sort = hub->_selectMiniGameButtons[2].Get();
    SelectMiniGameButton* match = hub->_selectMiniGameButtons[1].Get();
    EXPECT_EQ(platform::Prefs::GetInt("IsLockPreviewUnlockSortPuzzle", 0), 1);
    EXPECT_EQ(platform::Prefs::GetInt("IsLockPreviewUnlockMatchPuzzle", 0), 1);
    EXPECT_EQ(platform::Prefs::GetInt("IsLockPreviewUnlockMatchPair", 0), 0);
    // Two games unlock at once but the carousel can rest on only one: it ends at 3/4, the sort
    // game, and not at the match game before it.
    EXPECT_FLOAT_EQ(hub->_scrollRectEx->HorizontalNormalizedPosition(), 0.75f);
    EXPECT_EQ(Carousel()->currItemIndex, 3);  // the sort game is centred
    // Real time: the lock animation after 0.5 s, the lock open after 1 s.
    StepSeconds(0.4);
    EXPECT_FALSE(sort->_animLock->Enabled());
    EXPECT_TRUE(sort->_lockGame->ActiveSelf());
    StepSeconds(0.2);
    EXPECT_TRUE(sort->_animLock->Enabled());
    EXPECT_TRUE(match->_animLock->Enabled());
    EXPECT_TRUE(sort->_lockGame->ActiveSelf());
    StepSeconds(0.5);
    EXPECT_FALSE(sort->_lockGame->ActiveSelf());
    EXPECT_FALSE(match->_lockGame->ActiveSelf());
    EXPECT_EQ(Carousel()->_txtPlay->GetText(), "PLAY");

    // The next show opens at once and jumps nowhere.
    hub->ScrollToPos(0.0f);
    Step();
    ShowHub();
    EXPECT_FALSE(sort->_lockGame->ActiveSelf());
    // No delayed call may be waiting, which shows that the lock was opened directly and not by a
    // second run of the timed sequence.
    EXPECT_FALSE(sort->IsInvoking());
    EXPECT_FLOAT_EQ(hub->_scrollRectEx->HorizontalNormalizedPosition(), 0.0f);

    // The memorize game's first unlock jumps to the end.
    data->SetScorePVP(150);
    ShowHub();
    EXPECT_FLOAT_EQ(hub->_scrollRectEx->HorizontalNormalizedPosition(), 1.0f);
    EXPECT_EQ(Carousel()->currItemIndex, 4);
}

TEST_F(MiniGameHubTest, ButtonsShowTheirGameLevelAndPoints) {
    progress->SetSortCardLevel(7);
    progress->SetPointMiniGame(EMiniGame::SortPuzzle, 42);
    progress->SetCardEvolutionLevel(3);
    data->SetCountWinPVP(4);
    ShowHub();
    SelectMiniGameButton* sort = hub->_selectMiniGameButtons[2].Get();
    EXPECT_EQ(sort->_txtNameGame->GetText(), "3. Sort Cards");
    EXPECT_EQ(sort->txtLevel->GetText(), "7");
    EXPECT_EQ(sort->txtPoint->GetText(), "42");
    // This label reads one less than the stored level: 7 gives 6 here, and the runner's 3 gives 2
    // below. The tournament's label shows its win count of 4 unchanged.
    EXPECT_EQ(sort->_txtSTT1->GetText(), "6");
    EXPECT_EQ(hub->_selectMiniGameButtons[0]->_txtNameGame->GetText(), "1. Combine Cards");
    EXPECT_EQ(hub->_btnSelectMiniGame->_txtNameGame->GetText(), "5. Card Evolution");
    // The player reads the games' names, never their stored keys.
    EXPECT_EQ(hub->_selectMiniGameButtons[1]->_txtNameGame->GetText(), "2. Match Cards");
    EXPECT_EQ(hub->_selectMiniGameButtons[3]->_txtNameGame->GetText(), "4. Memorize Cards");
    EXPECT_EQ(hub->_btnSelectMiniGame->_txtSTT1->GetText(), "2");
    EXPECT_EQ(hub->_selectPvpButtons->_txtSTT1->GetText(), "4");
}

TEST_F(MiniGameHubTest, TheTournamentAsksForOnePlayAndThreeCards) {
    // Locked: the button and Play do nothing; asked anyway, the toast names the rule's count.
    ShowHub();
    EXPECT_FALSE(Carousel()->playBtn->Interactable());
    EXPECT_EQ(Carousel()->_txtPlay->GetText(), "LOCKED");
    // The handler is called directly because a tap cannot get through a button that is not
    // interactable.
    hub->_selectPvpButtons->OnClickPvp();
    // The toast says "once" in words, so the constant is pinned to 1 to keep the text and the rule
    // in step.
    ASSERT_EQ(HubUnlockRule::PvpUnlockPlays, 1);
    EXPECT_EQ(LiveToasts(), std::vector<std::string>{"You need to play the mini game once to unlock PVP mode! "});
    EXPECT_FALSE(HubUnlockRule::IsPvpUnlocked(HubUnlockRule::PvpUnlockPlays - 1));
    EXPECT_TRUE(HubUnlockRule::IsPvpUnlocked(HubUnlockRule::PvpUnlockPlays));

    struct Case {
        const char* label;
        int cards;
        int deckBuilderShows;
        const char* toast;
    };
    data->SetCountPlayMiniGame(1);
    // The two-card case must come first: the deck builder counter is not reset between rounds and
    // is expected to go from 0 to 1.
    for (const Case& c : {Case{"two cards", 2, 0, "You need have 3 cards to play PVP mode! "}, Case{"three cards", 3, 1, ""}}) {
        SCOPED_TRACE(c.label);
        GiveCards(c.cards);
        analytics.events.clear();
        ShowHub();
        StepSeconds(2.0, 0.1);  // earlier toasts go
        // Play acts on the centred item, so the tournament must be at the centre before the tap
        // means anything.
        ASSERT_EQ(Carousel()->currItemIndex, 0);
        EXPECT_TRUE(hub->_battleUI->ActiveSelf());
        Tap(Carousel()->playBtn.Get());
        EXPECT_EQ(tournament.deckBuilderShows, c.deckBuilderShows);
        if (c.deckBuilderShows == 0) {
            EXPECT_EQ(LiveToasts(), std::vector<std::string>{c.toast});
            EXPECT_TRUE(analytics.Named("minigame_select").empty());
        } else {
            ASSERT_EQ(analytics.Named("minigame_select").size(), 1u);
            EXPECT_EQ(analytics.Named("minigame_select")[0].params,
                      (std::map<std::string, std::string>{{"game_mode", "pvp_mode"}, {"total_num_play", "1"}}));
        }
    }
}

TEST_F(MiniGameHubTest, ShowSetsTheShellUpAndThePreviewShowsAWinsReward) {
    data->SetCountPlayMiniGame(1);
    data->SetScorePVP(40);
    ShowHub();
    EXPECT_GE(shell.tutorialCleared, 1);
    EXPECT_EQ(shell.giftBox, std::optional<bool>(false));
    EXPECT_EQ(ads.banners.back(), "minigame");
    EXPECT_EQ(hub->_gold->GetText(), "150");
    EXPECT_EQ(hub->_gem->GetText(), "2");
    EXPECT_EQ(hub->_ticket->GetText(), "1");
    EXPECT_EQ(hub->_point->GetText(), "40");

    // A zero reward hides its label instead of showing "0".
    tournament.reward = {0, 0};
    ShowHub();
    EXPECT_FALSE(hub->_gold->gameObject().ActiveSelf());
    EXPECT_FALSE(hub->_gem->gameObject().ActiveSelf());

    data->SetCountPlayMiniGame(0);
    ShowHub();
    EXPECT_FALSE(hub->_battleUI->ActiveSelf());  // locked tournament: no preview
}

TEST_F(MiniGameHubTest, TheBackButtonShowsFromTheSecondPlayAndLeadsHome) {
    for (int32_t plays : {0, 1, 2, 5}) {
        SCOPED_TRACE(plays);
        data->SetCountPlayMiniGame(plays);
        ShowHub();
        auto* bar = dynamic_cast<HubBackBar*>(hub->_bottomControls.Get());
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->backButton->gameObject().ActiveSelf(), plays >= 2);
    }
    // Uses the hub from the last round, with five plays, where the back button is active. Tap
    // fails on a control that is not on screen.
    Tap(dynamic_cast<HubBackBar*>(hub->_bottomControls.Get())->backButton.Get());
    EXPECT_EQ(Live<MiniGameDialog>(), nullptr);
    EXPECT_EQ(shell.giftBox, std::optional<bool>(true));
    EXPECT_EQ(shell.screens, std::vector<std::string>{"home(over)"});
}

TEST_F(MiniGameHubTest, ALockedGameRefusesToLoadAndPlayFollowsEveryUnlock) {
    data->SetCountPlayMiniGame(5);
    ShowHub();
    CentreItem(1);  // the combine game, locked below 11 plays
    EXPECT_EQ(Carousel()->_txtPlay->GetText(), "LOCKED");
    EXPECT_FALSE(Carousel()->playBtn->Interactable());
    EXPECT_TRUE(Carousel()->ImgPlay[1]->gameObject().ActiveSelf());
    EXPECT_FALSE(Carousel()->ImgPlay[0]->gameObject().ActiveSelf());
    // Both ways into the game are called from code, past the disabled Play button, so the refusal
    // has to come from the handlers themselves. A load would have shown the overlay.
    hub->_selectMiniGameButtons[0]->OnClickMiniGame();
    Carousel()->ClickPlay();
    EXPECT_EQ(shell.overlayShows, 0);
    EXPECT_TRUE(analytics.Named("minigame_select").empty());

    // Unlocked while centred: the next show turns Play on without any scrolling.
    data->SetCountPlayMiniGame(11);
    ShowHub();
    EXPECT_EQ(Carousel()->currItemIndex, 1);
    EXPECT_EQ(Carousel()->_txtPlay->GetText(), "PLAY");
    EXPECT_TRUE(Carousel()->playBtn->Interactable());
    EXPECT_TRUE(Carousel()->ImgPlay[0]->gameObject().ActiveSelf());
    Tap(Carousel()->playBtn.Get());
    EXPECT_EQ(shell.overlayShows, 1);
    EXPECT_EQ(loader->currentMiniGame, EMiniGame::JigsawPuzzles);
}

}  // namespace
}  // namespace minigames_test
