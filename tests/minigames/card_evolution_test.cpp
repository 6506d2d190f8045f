// The card-evolution runner as the player meets it: loaded through the mini-game loader from one
// of its tracks, started by a touch on its start button, steered by a held finger through the
// engine's input state, and played through the finish duel to its result dialog.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "card_game_fixture.h"
#include "cards/progress/tracking_data.h"
#include "minigames/faild_minigame_dialog.h"
#include "minigames/mini_game_address.h"
#include "minigames/runner/card_evolution.h"
#include "minigames/runner/gate.h"
#include "minigames/runner/runner_gate_face.h"
#include "minigames/runner/runner_templates.h"
#include "minigames/runner/path_follower.h"
#include "minigames/runner/player_movement.h"
#include "platform/render/screen.h"

namespace minigames_test {
namespace {

class CardEvolutionTest : public CardGameFixture {
protected:
    static constexpr double kRunFrame = 1.0 / 30;

    // The runner of `track` (0: the loader's own draw), loaded and prepared.
    CardEvolution* Load(int32_t track = 0) {
        if (track > 0) loader->addressOverride[EMiniGame::CardEvolution] = MiniGameAddress::RunnerAddress(track);
        if (!mainEye) mainEye = &Live<TestCameraRig>()->gameObject();
        loader->cameraMain = mainEye;
        loader->LoadMiniGame(EMiniGame::CardEvolution);
        EXPECT_TRUE(StepUntil([&] { return loader->CurrentGame() != nullptr; }));
        return dynamic_cast<CardEvolution*>(loader->CurrentGame());
    }
    static platform::Vector2 ScreenPoint(const platform::Component& ui) {
        const platform::Vector3 at = ui.transform().Position();
        return {at.x, at.y};
    }
    // A finger at a fraction of the screen's width, half way up.
    static platform::Vector2 Finger(float widthFraction) {
        return {static_cast<float>(platform::Screen::Width()) * widthFraction, static_cast<float>(platform::Screen::Height()) * 0.5f};
    }
    void PressStart(CardEvolution& runner) { Tap(ScreenPoint(*runner.btnStart)); }
    void RunFor(double seconds) {
        for (double t = 0; t < seconds; t += kRunFrame) Step(kRunFrame);
    }
    template <class Done>
    bool RunUntil(Done done, double seconds) {
        for (double t = 0; t < seconds; t += kRunFrame) {
            if (done()) return true;
            Step(kRunFrame);
        }
        return done();
    }
    platform::Ref<platform::GameObject> mainEye;  // the scene's main camera object
    float Distance(const CardEvolution& runner) const {
        for (PathFollower* follower : const_cast<CardEvolutionTest*>(this)->engine().FindObjectsOfType<PathFollower>())
            if (follower->runner.Get() == &runner) return follower->distanceTravelled;
        return -1.0f;
    }
};

TEST_F(CardEvolutionTest, TheHubsRunnerLoadsWaitsForItsStartButtonAndStartsOnATouch) {
    CardEvolution* runner = Load();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->gameState, ERunnerState::Start);
    EXPECT_FALSE(mainEye->ActiveSelf());  // the track's own camera shows it
    ASSERT_NE(platform::Camera::Main(), nullptr);
    EXPECT_EQ(platform::Camera::Main(), runner->cameraFollow->camera.Get());
    StepSeconds(1.0);
    EXPECT_FALSE(shell.overlayShown);  // taken down so the start button can be pressed
    // Two different pictures, and each finish creature shows its card's picture.
    EXPECT_NE(runner->playerPicture, runner->enemyPicture);
    EXPECT_NE(runner->cardEvolution->Picture(), runner->enemyCardEvolution->Picture());
    EXPECT_EQ(runner->cardEvolution->Picture(), runner->spriteCardIcons[static_cast<size_t>(runner->playerPicture)]);
    EXPECT_EQ(runner->finishLine->playerAnim, runner->finishLine->animatorAnimals[static_cast<size_t>(runner->playerPicture)]);
    EXPECT_EQ(runner->finishLine->enemyAnim, runner->finishLine->animatorAnimals[static_cast<size_t>(runner->enemyPicture)]);
    EXPECT_FALSE(runner->finishLine->enemyAnim->gameObject().ActiveSelf());
    // A fresh card: level 1, rarity 0, "10", one star.
    EXPECT_EQ(runner->cardEvolution->levelCard(), 1);
    EXPECT_EQ(runner->cardEvolution->TextStar->GetText(), "10");
    EXPECT_TRUE(runner->cardEvolution->_start[0]->ActiveSelf());
    EXPECT_FALSE(runner->cardEvolution->_start[1]->ActiveSelf());
    EXPECT_TRUE(runner->cardEvolution->vfxShowUp[0]->gameObject().ActiveSelf());
    EXPECT_FALSE(runner->cardEvolution->vfxShowUp[1]->gameObject().ActiveSelf());

    // Before the start the card stands still, while the steering follows the finger.
    auto* steering = runner->cardEvolution->GetComponentInParent<PlayerMovement>();
    Press(Finger(0.9f));
    for (int i = 0; i < 90; ++i) Hold(Finger(0.9f));
    Release(Finger(0.9f));
    EXPECT_FLOAT_EQ(Distance(*runner), 0.0f);
    EXPECT_NEAR(steering->_currentPos, steering->limitX, 0.05f);
    EXPECT_TRUE(analytics.Named("level_start").empty());

    const int32_t plays = data->CountPlayMiniGame();
    PressStart(*runner);
    EXPECT_EQ(runner->gameState, ERunnerState::Playing);
    EXPECT_FALSE(runner->btnStart->transform().Parent()->gameObject().ActiveSelf());
    EXPECT_EQ(data->CountPlayMiniGame(), plays + 1);
    const auto started = analytics.Named("level_start");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].params.at("game_mode"), "card_evolution");
    StepSeconds(1.0);
    EXPECT_NEAR(Distance(*runner), 5.0f, 0.2f);
    EXPECT_NEAR(platform::Camera::Main()->fieldOfView, 65.0f, 0.01f);
}

TEST_F(CardEvolutionTest, TheCardCollectsWhatItIsSteeredThroughAndNothingElse) {
    CardEvolution* runner = Load(1);
    ASSERT_NE(runner, nullptr);
    CardMinigameEvolution& card = *runner->cardEvolution;
    PressStart(*runner);
    // The finger held at the left edge: the card rides the left lane of track 1.
    Press(Finger(0.05f));
    ASSERT_TRUE(RunUntil([&] { return Distance(*runner) > 18.0f; }, 10));
    // The three middle stars missed; the left gate (+2) taken, the right one (-1) left standing.
    EXPECT_EQ(card.levelCard(), 3);
    EXPECT_EQ(card.rarityInit(), 0);
    EXPECT_EQ(card.TextStar->GetText(), "30");
    std::multiset<std::string> gatesLeft;
    for (Gate* gate : engine().FindObjectsOfType<Gate>()) gatesLeft.insert(RunnerGateFace::Label(gate->GateOperation(), gate->Value()));
    EXPECT_EQ(gatesLeft, (std::multiset<std::string>{"-1", "x2", "+1"}));
    // Three left stars: past level 4 the rarity rises once and the level restarts.
    ASSERT_TRUE(RunUntil([&] { return Distance(*runner) > 27.0f; }, 10));
    EXPECT_EQ(card.rarityInit(), 1);
    EXPECT_EQ(card.levelCard(), 2);
    EXPECT_TRUE(card.vfxShowUp[1]->gameObject().ActiveSelf());
    EXPECT_EQ(card.TextStar->GetText(), "60");
    // The x2 gate only disappears; the obstacle on the left costs a rarity step and 50 points.
    ASSERT_TRUE(RunUntil([&] { return Distance(*runner) > 56.0f; }, 10));
    EXPECT_EQ(card.rarityInit(), 0);
    EXPECT_EQ(card.levelCard(), 1);
    EXPECT_EQ(card.TextStar->GetText(), "10");
    Release(Finger(0.05f));
}

TEST_F(CardEvolutionTest, AWinOnTheFirstLevelsRaisesTheLevelAndPaysThreeStars) {
    CardEvolution* runner = Load();
    ASSERT_NE(runner, nullptr);
    PressStart(*runner);
    ASSERT_TRUE(RunUntil([&] { return runner->IsFinishing(); }, 20));
    EXPECT_TRUE(runner->PlayerWon());  // level 1 always wins
    EXPECT_TRUE(runner->isPlaying());  // the duel is still the run
    const float atFinish = Distance(*runner);
    RunFor(1.0);
    EXPECT_GT(Distance(*runner), atFinish);  // the follower goes on to the path's end
    // The cards are in place 1.5 s after the finish: the creatures and the stats appear.
    RunFor(1.0);
    EXPECT_TRUE(runner->UIStats->gameObject().ActiveSelf());
    EXPECT_TRUE(runner->finishLine->enemyAnim->gameObject().ActiveSelf());
    EXPECT_EQ(runner->enemyCardEvolution->level.ShownRarity(), 0);  // Common after a player win
    // The creatures face each other: the player's along its default direction, the enemy's the
    // opposite way.
    const platform::Vector3 playerFacing = runner->finishLine->playerAnim->transform().Forward();
    const platform::Vector3 enemyFacing = runner->finishLine->enemyAnim->transform().Forward();
    EXPECT_NEAR(playerFacing.z, 1.0f, 1e-4f);
    EXPECT_NEAR(enemyFacing.z, -1.0f, 1e-4f);
    const platform::Vector3 cardPlace = runner->cardEvolution->transform().Position();
    // The duel's 13 s: the loser (the enemy) explodes and goes, then the win dialog.
    ASSERT_TRUE(RunUntil([&] { return Win() != nullptr && Win()->gameObject().ActiveSelf(); }, 14));
    EXPECT_TRUE(runner->finishLine->playerAnim->gameObject().ActiveSelf());
    EXPECT_FALSE(runner->finishLine->enemyAnim->gameObject().ActiveSelf());
    EXPECT_FALSE(runner->UIStats->gameObject().ActiveSelf());
    // After the clash the player's card is back in its place at the finish, not at the start of
    // the track where it stood when the run was prepared.
    EXPECT_NEAR(platform::Vector3::Distance(runner->cardEvolution->transform().Position(), cardPlace), 0.0f, 1e-3f);
    EXPECT_GT(runner->cardEvolution->transform().Position().z, 60.0f);
    EXPECT_EQ(runner->gameState, ERunnerState::End);
    EXPECT_EQ(progress->CardEvolutionLevel(), 2);
    const auto done = analytics.Named("level_completed");
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].params.at("status"), "win");
    EXPECT_EQ(done[0].params.at("num_star"), "0");
    EXPECT_EQ(done[0].params.at("level_id"), TrackingData::GetStrLevelId(1));
    EXPECT_EQ(Win()->rewardAmount, progress->GetReward(3));
    // A second end (the developer win, a late trigger) changes nothing.
    runner->EndGame();
    runner->SpawnPvp();
    EXPECT_EQ(progress->CardEvolutionLevel(), 2);
    EXPECT_EQ(analytics.Named("level_completed").size(), 1u);
    Claim();
    StepSeconds(0.5);
    EXPECT_EQ(loader->CurrentGame(), nullptr);
    EXPECT_TRUE(mainEye->ActiveSelf());  // the main camera is back
    EXPECT_EQ(shell.goldShown, progress->GetReward(3));
}

TEST_F(CardEvolutionTest, FromLevelThreeALossKeepsTheLevelAndPaysTheConsolation) {
    bool sawLoss = false;
    for (uint32_t seed = 1; seed <= 12 && !sawLoss; ++seed) {
        SCOPED_TRACE(seed);
        Boot(seed);
        mainEye = nullptr;
        progress->SetCardEvolutionLevel(4);
        CardEvolution* runner = Load();
        ASSERT_NE(runner, nullptr);
        PressStart(*runner);
        ASSERT_TRUE(RunUntil([&] { return runner->IsFinishing(); }, 20));
        if (runner->PlayerWon()) continue;
        sawLoss = true;
        RunFor(2.0);
        EXPECT_EQ(runner->enemyCardEvolution->level.ShownRarity(), 1);  // Rare after a player loss
        auto lost = [&] {
            FaildMinigameDialog* dialog = Live<FaildMinigameDialog>();
            return dialog != nullptr && dialog->gameObject().ActiveSelf();
        };
        ASSERT_TRUE(RunUntil(lost, 14));
        EXPECT_FALSE(runner->finishLine->playerAnim->gameObject().ActiveSelf());
        EXPECT_TRUE(runner->finishLine->enemyAnim->gameObject().ActiveSelf());
        EXPECT_EQ(progress->CardEvolutionLevel(), 4);
        const auto done = analytics.Named("level_completed");
        ASSERT_FALSE(done.empty());
        EXPECT_EQ(done.back().params.at("status"), "lose");
        EXPECT_EQ(Live<FaildMinigameDialog>()->rewardAmount, progress->GetReward(1));
        EXPECT_EQ(Win(), nullptr);
    }
    EXPECT_TRUE(sawLoss) << "twelve runs at level 4 and never a loss";
}

}  // namespace
}  // namespace minigames_test

namespace minigames_test {
namespace {

TEST_F(CardEvolutionTest, ATrackWithoutTwoPicturesGoesBackToTheHubWithAToast) {
    engine().Templates().Register("Test/Runner/OnePicture", [] {
        platform::GameObject* track = RunnerTemplates::BuildTrack(1);
        track->GetComponent<CardEvolution>()->spriteCardIcons.resize(1);
        return track;
    });
    loader->addressOverride[EMiniGame::CardEvolution] = "Test/Runner/OnePicture";
    mainEye = &Live<TestCameraRig>()->gameObject();
    loader->cameraMain = mainEye;
    loader->LoadMiniGame(EMiniGame::CardEvolution);
    StepSeconds(2.0);
    EXPECT_EQ(loader->CurrentGame(), nullptr);
    EXPECT_TRUE(engine().FindObjectsOfType<CardEvolution>().empty());
    EXPECT_TRUE(mainEye->ActiveSelf());
    EXPECT_FALSE(shell.overlayShown);
    const std::vector<std::string> toasts = LiveToasts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), GameCollectionManager::kLoadFailedToast), toasts.end());
    EXPECT_TRUE(analytics.Named("level_start").empty());
}

}  // namespace
}  // namespace minigames_test
