// The mini-game spine end to end with the test double game: the hub's Play loads it, the loader
// starts it and opens the in-game screen after the overlay, the player plays through real presses,
// and the win and loss dialogs pay and route; the skip, the leave buttons and the ends of a level
// are pinned where they used to go wrong.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "mini_game_spine_fixture.h"
#include "minigames/faild_minigame_dialog.h"
#include "minigames/gameplay_mini_game_dialog.h"
#include "minigames/mini_game_dialog.h"
#include "minigames/progress_bar.h"
#include "minigames/reward_mini_game_dialog.h"
#include "minigames/scroll_view_controller.h"
#include "cards/progress/res_data.h"
#include "platform/memory_settings_store.h"
#include "platform/prefs.h"
#include "platform/scoped_data_folder.h"
#include "support/kill_and_restart.h"

namespace minigames_test {
namespace {

// Where the test double's pieces lie.
constexpr platform::Vector3 kGoal{0, 0, 0};
// A tap here loses the level within the tap's own frames, so the loss test looks for its dialog
// without waiting. A tap on the goal ends the level only 0.5 s later.
constexpr platform::Vector3 kTrap{-2, 3, 0};
// A screen point off every piece and button: the first touch that starts the countdown.
constexpr platform::Vector2 kEmptySpot{900, 1400};

// Adds the helpers that take a test from a load to a running level and on to its end dialog. The
// dialogs are looked up anew on each call because they come and go during a test, and a null
// result means that the dialog is not up.
class MiniGameSpineTest : public MiniGameSpineFixture {
protected:
    // Steps until `done` holds, at most `seconds`; false when it never did.
    template <class Done>
    bool StepUntil(Done done, double seconds = 5.0) {
        // The condition is tested before each frame, so one that already holds costs no time. The
        // check after the loop covers the last frame stepped.
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            if (done()) return true;
            StepSeconds(1.0 / 60);
        }
        return done();
    }
    // Null when no game is loaded or when the loaded game is not the test double.
    TestDoubleGame* Game() const { return dynamic_cast<TestDoubleGame*>(loader->CurrentGame()); }
    GameplayMiniGameDialog* Screen() const { return Live<GameplayMiniGameDialog>(); }
    RewardMiniGameDialog* Win() const { return Live<RewardMiniGameDialog>(); }
    FaildMinigameDialog* Loss() const { return Live<FaildMinigameDialog>(); }

    // Loads the double (as JigsawPuzzles) and steps until its level is in play.
    TestDoubleGame* LoadAndPlay() {
        loader->LoadMiniGame(EMiniGame::JigsawPuzzles);
        // Waits for the screen as well as the game, because the level starts before its screen
        // opens. A failure is recorded but does not stop the caller, which may then be handed
        // null.
        EXPECT_TRUE(StepUntil([&] { return Screen() != nullptr && Game() != nullptr && Game()->IsLevelInPlay(); }));
        return Game();
    }
    // Waits out the win dialog's show sequence (real time).
    void WaitForLeaveButtons() { StepSeconds(2.2); }

    // A toast without a label counts as an empty text, so it still adds to the number of toasts.
    std::vector<std::string> LiveToasts() const {
        std::vector<std::string> texts;
        for (auto* toast : engine.FindObjectsOfType<Tolm::NotificationDialog>())
            texts.push_back(toast->messageLabel ? toast->messageLabel->GetText() : "");
        return texts;
    }
};

TEST_F(MiniGameSpineTest, FromTheHubThroughAPlayedLevelToTheClaimedCoins) {
    data->SetCountPlayMiniGame(11);  // JigsawPuzzles unlocks at 11 plays
    // Level 4 is followed through the run: it is reported as "0004" at the start and at the end,
    // and becomes 5 after the win.
    progress->SetCombineCardLevel(4);
    auto* hub = Tolm::DialogManager::Show<MiniGameDialog>(true);
    Step();
    ScrollViewController* carousel = hub->_carousel.Get();
    // The carousel opens on the tournament; the combine game is the next item.
    Tap(carousel->nextButton.Get());
    // Gives the carousel time to scroll to the next item before its index is read.
    StepSeconds(0.6);
    ASSERT_EQ(carousel->currItemIndex, 1);
    EXPECT_EQ(carousel->_txtPlay->GetText(), "PLAY");
    Tap(carousel->playBtn.Get());

    // The load: overlay first, then the start sequence.
    EXPECT_TRUE(shell.overlayShown);
    ASSERT_EQ(analytics.Named("minigame_select").size(), 1u);
    EXPECT_EQ(analytics.Named("minigame_select")[0].params.at("game_mode"), "jigsawpuzzles");
    ASSERT_TRUE(StepUntil([&] { return !analytics.Named("level_start").empty(); }));
    const auto start = analytics.Named("level_start")[0];
    EXPECT_EQ(start.params, (std::map<std::string, std::string>{{"level_id", "0004"}, {"game_mode", "combine_card"}}));
    // The play is counted when the level starts, not when it ends, so the stored 11 is already 12
    // here.
    EXPECT_EQ(data->CountPlayMiniGame(), 12);
    EXPECT_EQ(analytics.properties["level_num_start"], "12");
    EXPECT_EQ(platform::Prefs::GetInt("daily_task_progress_4_jigsawpuzzles", 0), 1);
    EXPECT_EQ(platform::Prefs::GetInt("noel_task_progress_4_jigsawpuzzles", 0), 1);

    // The in-game screen opens once the overlay has closed, 0.6 s of real time after the start.
    StepSeconds(0.5);
    EXPECT_EQ(Screen(), nullptr);
    StepSeconds(0.15);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_FALSE(shell.overlayShown);
    EXPECT_EQ(Live<MiniGameDialog>(), nullptr);
    EXPECT_EQ(ads.banners.back(), "minigame_dialog");
    ProgressBar* bar = Screen()->progressBar.Get();
    EXPECT_EQ(bar->textTime->GetText(), "01:00");

    // A touch before the 1.5 s start delay does not start the countdown; one after it does.
    TapScreen(kEmptySpot);
    StepSeconds(1.0);
    EXPECT_FALSE(bar->onTouch);
    EXPECT_EQ(bar->textTime->GetText(), "01:00");
    StepSeconds(0.6);
    EXPECT_FALSE(Screen()->buttonSkip->gameObject().ActiveSelf());  // not before 5 s
    TapScreen(kEmptySpot);
    EXPECT_TRUE(bar->onTouch);
    // Coarse frames of 0.1 s cover the 20 seconds in about 200 steps instead of 1200.
    StepSeconds(20.0, 0.1);
    EXPECT_EQ(bar->GetStarLevel(), 2);  // about 40 of 60 s left
    EXPECT_TRUE(Screen()->buttonSkip->gameObject().ActiveSelf());

    // The last move: the skip hides at once, the level ends 0.5 s later with two stars.
    TapWorld(kGoal);
    EXPECT_FALSE(Screen()->buttonSkip->gameObject().ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return Win() != nullptr; }, 1.0));
    const auto done = analytics.Named("level_completed");
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].params.at("level_id"), "0004");
    EXPECT_EQ(done[0].params.at("num_star"), "2");
    EXPECT_EQ(done[0].params.at("status"), "win");
    EXPECT_EQ(progress->CombineCardLevel(), 5);
    EXPECT_EQ(Screen(), nullptr);
    // The dialog shows ten times the coins paid: 11 coins read as "110", while the shell's counter
    // below gets 11.
    EXPECT_EQ(Win()->txtRewardAmount->GetText(), "110");  // 11 coins at rarity row 0
    EXPECT_EQ(ads.mrecs.back(), "reward_minigame");

    // Claim: the paced interstitial, the coins once, the game released, the card store.
    WaitForLeaveButtons();
    EXPECT_TRUE(Win()->_btnNext->gameObject().ActiveSelf());  // from the second play on
    Tap(Win()->_btnClaim.Get());
    EXPECT_EQ(shell.interstitials, std::vector<std::string>{"minigame_victory"});
    EXPECT_EQ(shell.goldShown, 11);
    EXPECT_EQ(shell.screens, std::vector<std::string>{"card_store"});
    // The loader has already let go of the game here; its object is looked for only after one more
    // frame.
    EXPECT_EQ(loader->CurrentGame(), nullptr);
    EXPECT_EQ(Win(), nullptr);
    EXPECT_EQ(shell.cameraToMain, 1);
    EXPECT_EQ(shell.mainMusic, 1);
    EXPECT_FALSE(ads.mrecShown);
    Step();
    EXPECT_EQ(Live<TestDoubleGame>(), nullptr);
}

TEST_F(MiniGameSpineTest, NextAndHomeLeadToTheHubAndTheHomeScreen) {
    struct Case {
        const char* label;
        bool next;
        const char* screen;
    };
    for (const Case& c : {Case{"next", true, "hub"}, Case{"home", false, "home"}}) {
        SCOPED_TRACE(c.label);
        shell.screens.clear();
        // Set again in each round because a load adds one to the count.
        data->SetCountPlayMiniGame(5);
        LoadAndPlay();
        TapWorld(kGoal);
        ASSERT_TRUE(StepUntil([&] { return Win() != nullptr; }, 1.0));
        WaitForLeaveButtons();
        Tap(c.next ? Win()->_btnNext.Get() : Win()->_btnHome.Get());
        if (c.next) {
            EXPECT_NE(Live<MiniGameDialog>(), nullptr);
        } else {
            EXPECT_EQ(shell.screens, std::vector<std::string>{"home"});
        }
        EXPECT_EQ(loader->CurrentGame(), nullptr);
        // Clears what the round left open, such as the hub after Next, so the next round cannot
        // find an old dialog.
        Tolm::DialogManager::HideAllDialog();
    }
}

TEST_F(MiniGameSpineTest, NextIsMissingOnTheVeryFirstPlay) {
    LoadAndPlay();  // CountPlayMiniGame becomes 1
    TapWorld(kGoal);
    ASSERT_TRUE(StepUntil([&] { return Win() != nullptr; }, 1.0));
    WaitForLeaveButtons();
    EXPECT_TRUE(Win()->_btnClaim->gameObject().ActiveSelf());
    EXPECT_FALSE(Win()->_btnNext->gameObject().ActiveSelf());
}

TEST_F(MiniGameSpineTest, HomeBeforeTheShowSequenceEndsStillPaysAndReleases) {
    LoadAndPlay();
    TapWorld(kGoal);
    ASSERT_TRUE(StepUntil([&] { return Win() != nullptr; }, 1.0));
    // There is no wait for the leave buttons: Home can be tapped as soon as the dialog is up, and
    // leaving early must not lose the coins.
    Tap(Win()->_btnHome.Get());
    EXPECT_EQ(shell.goldShown, 12);  // three stars: the countdown never started
    EXPECT_EQ(loader->CurrentGame(), nullptr);
}

TEST_F(MiniGameSpineTest, LossRoutesToTheCardStoreBelowTwoPlaysAndToTheHubFromTwoOn) {
    struct Case {
        int32_t playsBefore;  // the play of this level makes one more
        bool toHub;
    };
    progress->SetCombineCardLevel(2);
    // The stored pack picks the reward row. Row 2 with one star pays 20 coins, shown as "200".
    platform::Prefs::SetInt(CardDataManager::C_SaveCurrentPackCardUnlock, 2);
    // The count that decides includes the level just lost: 0 before makes 1 and leads to the card
    // store, 1 before makes 2 and leads to the hub.
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{6, true}}) {
        SCOPED_TRACE(c.playsBefore);
        shell.screens.clear();
        shell.goldShown = 0;
        shell.backHome.reset();
        data->SetCountPlayMiniGame(c.playsBefore);
        LoadAndPlay();
        // Read after the load and before the fatal tap, so the difference is the loss payment
        // alone.
        const int32_t gold = ResData::Gold();
        TapWorld(kTrap);
        ASSERT_NE(Loss(), nullptr);
        EXPECT_EQ(ResData::Gold(), gold + 20) << "paid with the loss, before the dialog shows it";
        EXPECT_EQ(Loss()->_txtGold->GetText(), "200");  // rarity row 2, one star
        EXPECT_EQ(ads.mrecs.back(), "minigame_failed");
        Tap(Loss()->_btnClaimReward.Get());
        EXPECT_EQ(shell.interstitials.back(), "minigame_defeat_claim");
        EXPECT_EQ(shell.goldShown, 20);
        EXPECT_EQ(shell.backHome, std::optional<bool>(false));
        EXPECT_EQ(Loss(), nullptr);
        EXPECT_EQ(loader->CurrentGame(), nullptr);
        if (c.toHub) {
            EXPECT_NE(Live<MiniGameDialog>(), nullptr);
            EXPECT_TRUE(shell.screens.empty());
        } else {
            EXPECT_EQ(shell.screens, std::vector<std::string>{"card_store"});
        }
        EXPECT_EQ(progress->CombineCardLevel(), 2);  // a loss raises no level
        Tolm::DialogManager::HideAllDialog();
    }
}

TEST_F(MiniGameSpineTest, TheSkipWinsOnlyOnAnEarnedAdAndAnyOtherOutcomeLeavesTheLevelPlayable) {
    struct Case {
        const char* label;
        FakeAds::Outcome outcome;
        bool skips;
    };
    const Case cases[] = {
        {"earned", {AdShowStatus::ShowOk, true}, true},
        {"watched, not earned", {AdShowStatus::ShowOk, false}, false},
        {"offline", {AdShowStatus::NoInternet, false}, false},
        {"no ad", {AdShowStatus::AdNotAvailable, false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Later checks count the events and read the first one, so those of earlier rounds must
        // go.
        analytics.events.clear();
        shell.rewardToasts.clear();
        ads.outcomes = {c.outcome};
        // Read anew in each round, because all four rounds end in a win and raise the level by
        // one, whether by skip or by play.
        const int32_t level = progress->CombineCardLevel();
        TestDoubleGame* game = LoadAndPlay();
        ASSERT_NE(game, nullptr);
        StepSeconds(5.0, 0.1);
        Tap(Screen()->buttonSkip.Get());
        EXPECT_EQ(ads.rewarded.back(), "minigame_victory_reward_x");
        if (c.skips) {
            EXPECT_TRUE(game->IsSkip());
            // No waiting here: an earned skip ends the level at once, without the 0.5 s that
            // follows a last move.
            ASSERT_NE(Win(), nullptr);
            ASSERT_EQ(analytics.Named("level_completed").size(), 1u);
            EXPECT_EQ(analytics.Named("level_completed")[0].params.at("status"), "skip");
            EXPECT_TRUE(shell.rewardToasts.empty());
        } else {
            // The toast is handed the ad's own status. That includes ShowOk for an ad that was
            // shown but not earned, so the status alone does not tell whether the skip was
            // granted.
            EXPECT_EQ(shell.rewardToasts, std::vector<AdShowStatus>{c.outcome.status});
            EXPECT_FALSE(game->IsSkip());
            EXPECT_TRUE(game->IsLevelInPlay());
            EXPECT_TRUE(Screen()->buttonSkip->gameObject().ActiveSelf());
            EXPECT_TRUE(analytics.Named("level_completed").empty());
            // The level plays on to a normal win.
            TapWorld(kGoal);
            ASSERT_TRUE(StepUntil([&] { return Win() != nullptr; }, 1.0));
            EXPECT_EQ(analytics.Named("level_completed")[0].params.at("status"), "win");
        }
        EXPECT_EQ(progress->CombineCardLevel(), level + 1);
        Tap(Win()->_btnHome.Get());
        Tolm::DialogManager::HideAllDialog();
    }
}

TEST_F(MiniGameSpineTest, SkipButtonHiddenForTheFirstFiveSecondsOfEveryLevel) {
    LoadAndPlay();
    StepSeconds(5.0, 0.1);
    Tap(Screen()->buttonSkip.Get());  // earned: the level ends at once
    ASSERT_NE(Win(), nullptr);
    Tap(Win()->_btnHome.Get());
    LoadAndPlay();
    // The second level is checked at 3 s and at 5.5 s, on either side of the limit. A timer
    // carried over from the first level would already show the button at the first check.
    StepSeconds(3.0, 0.1);
    EXPECT_FALSE(Screen()->buttonSkip->gameObject().ActiveSelf());
    StepSeconds(2.5, 0.1);
    EXPECT_TRUE(Screen()->buttonSkip->gameObject().ActiveSelf());
}

TEST_F(MiniGameSpineTest, ALevelEndsOnceWhenItsCompletionRacesAnEarnedSkipAd) {
    TestDoubleGame* game = LoadAndPlay();
    StepSeconds(5.0, 0.1);
    // Holds the ad's result back until FinishRewarded, which leaves the skip request open while
    // the level goes on.
    ads.holdRewarded = true;
    Tap(Screen()->buttonSkip.Get());
    TapWorld(kGoal);  // the level completes while the ad plays
    ASSERT_TRUE(StepUntil([&] { return Win() != nullptr; }, 1.0));
    ads.FinishRewarded();  // earned, but too late
    Step();
    // The level has two reasons to end, the move and the ad. The counts of ends, events, level
    // raises and finished plays must each show one.
    EXPECT_EQ(game->ends, 1);
    EXPECT_EQ(analytics.Named("level_completed").size(), 1u);
    EXPECT_EQ(progress->CombineCardLevel(), 2);
    EXPECT_EQ(data->CountPlayMiniGameEnd(), 1);
}

TEST_F(MiniGameSpineTest, ADecidedLevelHasNoSkipAndASecondEndDoesNothing) {
    TestDoubleGame* game = LoadAndPlay();
    StepSeconds(5.0, 0.1);
    ASSERT_TRUE(Screen()->buttonSkip->gameObject().ActiveSelf());
    TapWorld(kGoal);  // completion pending
    // Between the last move and the end 0.5 s later the level is decided but not over. In that gap
    // the skip must neither show nor ask for an ad.
    EXPECT_TRUE(game->IsLevelDecided());
    EXPECT_FALSE(Screen()->buttonSkip->gameObject().ActiveSelf());
    Screen()->OnClickSkips();  // even asked from code, a decided level asks for no ad
    EXPECT_TRUE(ads.rewarded.empty());
    ASSERT_TRUE(StepUntil([&] { return Win() != nullptr; }, 1.0));
    // The end is asked for again through the game and through the loader, since either call could
    // otherwise pay and report a second time.
    game->EndGame();
    loader->EndGame();
    EXPECT_EQ(game->ends, 1);
    EXPECT_EQ(progress->CombineCardLevel(), 2);
    EXPECT_EQ(analytics.Named("level_completed").size(), 1u);
}

#if CARDGAME_DEVELOPER
TEST_F(MiniGameSpineTest, DeveloperKeyZeroWinsOnlyALevelInPlay) {
    // Press and release take a frame each, so the input system sees both the key going down and
    // the key coming up.
    auto pressZero = [&] {
        platform::Input::State().PressKey(platform::KeyCode::Alpha0);
        Step();
        platform::Input::State().ReleaseKey(platform::KeyCode::Alpha0);
        Step();
    };
    pressZero();  // no game: nothing
    EXPECT_EQ(Win(), nullptr);
    TestDoubleGame* game = LoadAndPlay();
    // With a completion pending, the key must not end the level early. The double's end counter
    // stays at 0 until the normal delay has run out.
    TapWorld(kGoal);  // completion pending: the key leaves it alone
    pressZero();
    EXPECT_EQ(game->ends, 0);
    ASSERT_TRUE(StepUntil([&] { return Win() != nullptr; }, 1.0));
    Tap(Win()->_btnHome.Get());

    // The pointer is taken again because leaving through Home released the first game.
    game = LoadAndPlay();
    pressZero();
    EXPECT_EQ(game->ends, 1);
    ASSERT_NE(Win(), nullptr);
    // The last event is read because the first level has already logged one. A win by this key
    // counts as "win" and not as "skip".
    EXPECT_EQ(analytics.Named("level_completed").back().params.at("status"), "win");
}
#endif

TEST_F(MiniGameSpineTest, EveryLeaveButtonStopsAtTheFirstTapSoTheCoinsArePaidOnce) {
    data->SetCountPlayMiniGame(5);
    LoadAndPlay();
    TapWorld(kGoal);
    ASSERT_TRUE(StepUntil([&] { return Win() != nullptr; }, 1.0));
    WaitForLeaveButtons();
    // A held interstitial keeps the dialog open after the Claim tap, which is the span in which a
    // second tap could pay again.
    shell.holdInterstitials = true;
    RewardMiniGameDialog* win = Win();
    Tap(win->_btnClaim.Get());
    for (auto* button : {win->_btnClaim.Get(), win->_btnNext.Get(), win->_btnHome.Get(), win->_btnReward.Get()})
        EXPECT_FALSE(button->Interactable()) << button->Name();
    // These taps land on buttons that are visible but switched off. If one got through, a second
    // interstitial would be recorded.
    Tap(win->_btnHome.Get());
    Tap(win->_btnNext.Get());
    EXPECT_EQ(shell.interstitials.size(), 1u);
    shell.FinishInterstitials();
    EXPECT_EQ(shell.goldShown, 12);
    EXPECT_EQ(shell.goldShows, 1);
    EXPECT_EQ(shell.screens, std::vector<std::string>{"card_store"});
}

// A stand-in for the home shell's back-home hand: its button opens the home screen, then runs the
// callback, then the hand goes.
class FakeBackHomeHand : public Tutorial {
public:
    // Needed because the copy constructor below takes away the implicit default constructor, and
    // AddComponent makes the template's hand without a source.
    FakeBackHomeHand() = default;
    // Copies the button reference but not the callback or the kind, so a clone starts with its
    // own. The copied reference still points at the template's button until RemapReferences moves
    // it to the clone's.
    FakeBackHomeHand(const FakeBackHomeHand& other) : Tutorial(other), button(other.button) {}
    // The kind and the callback are stored before Show, so they are in place by the time the
    // button can be tapped.
    void InitTut(Callback cb, ETutorial et) override {
        kind = et;
        callback = std::move(cb);
        Show();
    }
    void Awake() override {
        // The check covers an instance that has no button yet: the template gets its button only
        // after the component is added. In the handler the object is destroyed last, because the
        // callback is one of its members.
        if (button) button->onClick.AddListener([this] {
                MiniGameServices::Shell().ShowHome(true);
                if (callback) callback();
                platform::Destroy(&gameObject());
            });
    }
    // Without this step a clone would keep listening to the template's button and ignore taps on
    // its own.
    void RemapReferences(const platform::CloneMap& map) override { map.Remap(button); }
    platform::Ref<platform::ui::Button> button;
    Callback callback;
    // Starts with a value other than BackHome, so the test's check on the kind proves that InitTut
    // passed it in.
    ETutorial kind = ETutorial::UnlockRank;
};

class BackHomeHandTest : public MiniGameSpineTest {
protected:
    BackHomeHandTest() {
        auto* rect = platform::ui::RectTransform::Create("BackHomeHand");
        rect->SetSizeDelta({120, 120});
        rect->SetAnchoredPosition({0, -380});
        handTemplate = rect->gameObject().AddComponent<FakeBackHomeHand>();
        handTemplate->button = rect->gameObject().AddComponent<platform::ui::Button>();
        rect->gameObject().AddComponent<platform::ui::Image>();
        // The template stays inactive, so it neither shows nor takes taps. The tests also expect
        // Hand() to give null while the template exists, so only shown copies may be found.
        rect->gameObject().SetActive(false);
        MiniGameServices::Instance()->backHomeHand = handTemplate;
    }
    FakeBackHomeHand* Hand() const { return Live<FakeBackHomeHand>(); }
    FakeBackHomeHand* handTemplate = nullptr;
};

TEST_F(BackHomeHandTest, FromTheThirdPlayTheHandPaysOnceWithoutAnInterstitialAndShowsOnlyOnce) {
    data->SetCountPlayMiniGame(2);  // this play is the third
    LoadAndPlay();
    TapWorld(kGoal);
    ASSERT_TRUE(StepUntil([&] { return Win() != nullptr; }, 1.0));
    WaitForLeaveButtons();
    ASSERT_NE(Hand(), nullptr);
    EXPECT_EQ(Hand()->kind, ETutorial::BackHome);
    Tap(Hand()->button.Get());
    EXPECT_EQ(shell.goldShown, 12);
    // This way home pays the coins without an interstitial, whereas Claim shows one first.
    EXPECT_TRUE(shell.interstitials.empty());
    // The stored flag marks the hand as shown. The fourth play, just below, meets the same play
    // count rule but gets no hand.
    EXPECT_EQ(data->ShowTutFirstWinPvp(), 1);
    EXPECT_EQ(loader->CurrentGame(), nullptr);

    LoadAndPlay();
    TapWorld(kGoal);
    ASSERT_TRUE(StepUntil([&] { return Win() != nullptr; }, 1.0));
    WaitForLeaveButtons();
    EXPECT_EQ(Hand(), nullptr);
}

TEST_F(BackHomeHandTest, ClaimTakesTheHandAwaySoItCannotPayAgain) {
    data->SetCountPlayMiniGame(4);
    LoadAndPlay();
    TapWorld(kGoal);
    ASSERT_TRUE(StepUntil([&] { return Win() != nullptr; }, 1.0));
    WaitForLeaveButtons();
    ASSERT_NE(Hand(), nullptr);
    shell.holdInterstitials = true;
    // The pointer is kept from before the tap because the claim hides the hand, and a lookup
    // afterwards might not find it.
    FakeBackHomeHand* hand = Hand();
    Tap(Win()->_btnClaim.Get());
    EXPECT_FALSE(hand->gameObject().ActiveSelf());
    // Running the callback by hand stands for a tap already on its way. The claim has settled the
    // payment, so the counter may still be shown only once.
    hand->callback();  // even if the hand's callback ran, nothing more is paid
    shell.FinishInterstitials();
    EXPECT_EQ(shell.goldShows, 1);
    EXPECT_EQ(shell.goldShown, 12);
}

TEST_F(MiniGameSpineTest, EachEarnedBonusAdTriplesTheCoinsAndTheShownValue) {
    struct Case {
        const char* label;
        std::vector<FakeAds::Outcome> ads;
        const char* shown;
        int32_t paid;
        size_t toasts;
    };
    // The base is 11 coins for two stars. Each earned ad multiplies by three, so one gives 33 and
    // two give 99, shown as "330" and "990". An ad that is not earned leaves the amount alone and
    // adds a toast.
    const Case cases[] = {
        {"no bonus", {}, "110", 11, 0},
        {"one earned", {{AdShowStatus::ShowOk, true}}, "330", 33, 0},
        {"two earned", {{AdShowStatus::ShowOk, true}, {AdShowStatus::ShowOk, true}}, "990", 99, 0},
        {"not watched to the end", {{AdShowStatus::ShowOk, false}}, "110", 11, 1},
        {"offline, then earned", {{AdShowStatus::NoInternet, false}, {AdShowStatus::ShowOk, true}}, "330", 33, 1},
    };
    data->SetCountPlayMiniGame(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        shell.goldShown = 0;
        shell.rewardToasts.clear();
        const int32_t goldBefore = ResData::Gold();
        LoadAndPlay();
        TapScreen(kEmptySpot);  // wait for the start delay, then start the countdown
        // Waits past the 1.5 s start delay, so the second tap starts the clock. The 20 seconds
        // after it bring the level down to two stars; without them it would pay 12 instead of 11.
        StepSeconds(1.6, 0.1);
        TapScreen(kEmptySpot);
        StepSeconds(20.0, 0.1);
        TapWorld(kGoal);
        ASSERT_TRUE(StepUntil([&] { return Win() != nullptr; }, 1.0));
        for (const FakeAds::Outcome& outcome : c.ads) {
            // One result is set for each tap, which lets a failed ad be followed by an earned one
            // in the same dialog.
            ads.outcomes = {outcome};
            Tap(Win()->_btnReward.Get());
        }
        EXPECT_EQ(Win()->txtRewardAmount->GetText(), c.shown);
        EXPECT_EQ(shell.rewardToasts.size(), c.toasts);
        if (!c.ads.empty()) {
            EXPECT_EQ(ads.rewarded.back(), "minigame_victory_reward_x");
        }
        Tap(Win()->_btnHome.Get());
        EXPECT_EQ(shell.goldShown, c.paid);
        // The shell's counter and the stored gold are compared separately, since showing the coins
        // and saving them are two steps.
        EXPECT_EQ(ResData::Gold() - goldBefore, c.paid);
        Tolm::DialogManager::HideAllDialog();
    }
}

TEST_F(MiniGameSpineTest, TheBonusSaturatesInsteadOfOverflowing) {
    auto* win = Tolm::DialogManager::Show<RewardMiniGameDialog>(true);
    // Half the maximum is 1073741823, and three times that is 3221225469, above the limit of
    // 2147483647. The first ad already reaches the cap, and the second has to leave it there. The
    // tenfold shown value is capped as well.
    win->InitReward(std::numeric_limits<int32_t>::max() / 2, 3);
    for (int i = 0; i < 2; ++i) Tap(win->_btnReward.Get());
    EXPECT_EQ(win->rewardAmount, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(win->txtRewardAmount->GetText(), std::to_string(std::numeric_limits<int32_t>::max()));
}

TEST_F(MiniGameSpineTest, AGameThatCannotBeLoadedReturnsToTheHubWithAToastAndCountsNoPlay) {
    struct Case {
        const char* label;
        std::string address;
    };
    // This template can be built but carries no game component, so the load fails at a later point
    // than with an unknown address.
    engine.Templates().Register("Test/MiniGames/NotAGame", [] { return platform::GameObject::Create("NotAGame"); });
    for (const Case& c : {Case{"unknown address", "Test/MiniGames/Missing"}, Case{"no IGameState", "Test/MiniGames/NotAGame"}}) {
        SCOPED_TRACE(c.label);
        loader->addressOverride[EMiniGame::JigsawPuzzles] = c.address;
        loader->LoadMiniGame(EMiniGame::JigsawPuzzles);
        EXPECT_TRUE(shell.overlayShown);
        ASSERT_TRUE(StepUntil([&] { return Live<MiniGameDialog>() != nullptr; }, 2.0));
        EXPECT_FALSE(shell.overlayShown);
        const std::vector<std::string> toasts = LiveToasts();
        EXPECT_NE(std::find(toasts.begin(), toasts.end(), GameCollectionManager::kLoadFailedToast), toasts.end());
        EXPECT_EQ(loader->CurrentGame(), nullptr);
        // Plays are counted only for a level that starts, so a failed load must not bring the
        // unlocks closer.
        EXPECT_EQ(data->CountPlayMiniGame(), 0);
        EXPECT_TRUE(analytics.Named("level_start").empty());
        EXPECT_EQ(Screen(), nullptr);
        Tolm::DialogManager::HideAllDialog();
    }
}

TEST_F(MiniGameSpineTest, ASecondLoadReplacesTheCurrentGameAndReleasesIt) {
    TestDoubleGame* first = LoadAndPlay();
    // The raw pointer is used only to compare addresses afterwards. The Ref is what tells that the
    // object is gone, since it turns false when its target is destroyed.
    platform::Ref<TestDoubleGame> firstRef(first);
    loader->ReplayMiniGame();
    ASSERT_TRUE(StepUntil([&] { return Game() != nullptr && Game() != first; }));
    Step();
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(engine.FindObjectsOfType<TestDoubleGame>().size(), 1u);
}

TEST_F(MiniGameSpineTest, TheCoinsArePaidWithTheLevelsEndAndABonusEarnedAfterLeavingIsPaidToo) {
    data->SetCountPlayMiniGame(5);
    LoadAndPlay();
    const int32_t before = ResData::Gold();
    TapWorld(kGoal);
    ASSERT_TRUE(StepUntil([&] { return Win() != nullptr; }, 1.0));
    EXPECT_EQ(progress->CombineCardLevel(), 2);
    EXPECT_EQ(ResData::Gold(), before + 12) << "paid with the level's end, before the dialog shows it";
    ads.holdRewarded = true;
    Tap(Win()->_btnReward.Get());
    Tap(Win()->_btnHome.Get());  // the leave buttons stay usable while the ad is open
    EXPECT_EQ(shell.goldShown, 12);
    // Leaving must not pay the base coins a second time: they were added when the level ended, and
    // Home only shows them on the counter.
    EXPECT_EQ(ResData::Gold(), before + 12);
    ads.FinishRewarded();  // the ad ends earned after the player left
    // Three times 12 is 36. With 12 already paid, the late bonus adds the missing 24 even though
    // its dialog is closed.
    EXPECT_EQ(ResData::Gold(), before + 36);
    EXPECT_EQ(shell.goldShown, 36);  // the bonus follows the coins on the counter
}

// Killed at seeded frames from the last move through the win dialog to its Claim: the restart finds
// the level raised with its coins paid, or neither; never the level without the coins.
TEST_F(MiniGameSpineTest, AKillFromTheLastMoveToTheClaimKeepsTheLevelAndItsCoinsTogether) {
    data->SetCountPlayMiniGame(5);
    LoadAndPlay();
    constexpr int kClaimFrame = 3 * 60;  // the dialog 0.5 s after the move, its buttons 2.1 s later
    int stepped = 0;
    auto move = [&] { TapWorld(kGoal); };
    // Passes a plain frame on each call, except on the 180th, where it taps Claim if the win
    // dialog is up. This puts the claim itself inside the stretch that gets killed.
    auto step = [&] {
        if (++stepped == kClaimFrame && Win()) {
            Tap(Win()->_btnClaim.Get());
        } else {
            Step();
        }
    };
    struct Seen {
        int frame;
        int32_t level, gold;
    };
    std::vector<Seen> seen;
    for (int frame : kill_and_restart::KillFrames(kClaimFrame + 30, 8, 4107)) {
        // A new folder for each kill keeps one run's saved data out of the next.
        platform::ScopedDataFolder folder;
        kill_and_restart::KillAfterFrames(folder.Path(), frame, move, step);
        auto restarted = kill_and_restart::OpenSettings(folder.Path());
        // While this binding lives, the progress store and ResData read what the killed run had
        // saved, so the two values below are what a restarted player would find.
        platform::ScopedPrefsBinding bind(*restarted);
        seen.push_back({frame, progress->CombineCardLevel(), ResData::Gold()});
    }
    platform::MemorySettingsStore fresh;  // what the child started from
    platform::ScopedPrefsBinding bindFresh(fresh);
    const int32_t level = progress->CombineCardLevel();
    const int32_t gold = ResData::Gold();
    const int32_t coins = progress->GetReward(3);  // three stars: the countdown never started
    for (const Seen& s : seen) {
        SCOPED_TRACE(s.frame);
        // The saved level tells whether the end was stored, and the gold must agree with it:
        // raised with the coins added, or unraised with the old amount. A level without its coins
        // or coins without the level both fail.
        const bool ended = s.level == level + 1;
        EXPECT_TRUE(ended || s.level == level) << s.level;
        EXPECT_EQ(s.gold, ended ? gold + coins : gold);
        // The end is due about 30 frames after the move, so by frame 60 it must have been saved.
        // Earlier kills may fall on either side.
        if (s.frame >= 60) {
            EXPECT_TRUE(ended) << "the level ends 0.5 s after its last move";
        }
    }
}

}  // namespace
}  // namespace minigames_test
