// BaseMiniGame's guards: a level ends once, a decided level stays decided until the next start,
// the seconds of a level that never started, and picking a piece that lies in a holder.

#include <gtest/gtest.h>

#include <memory>

#include "cards/progress/data_manager.h"
#include "mini_game_fakes.h"
#include "minigames/base_mini_game.h"
#include "minigames/data_mini_game_manager.h"
#include "minigames/i_mini_game_win_dialog.h"
#include "platform/engine.h"
#include "platform/fake_clock.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/layer_mask.h"

namespace minigames_test {
namespace {

// Ignores the coins and stars; only the number of openings matters to these tests.
class CountingWinDialog : public IMiniGameWinDialog {
public:
    void ShowWinDialog(int32_t, int32_t) override { ++shown; }
    int shown = 0;
};

class EndOnceGame : public BaseMiniGame {
public:
    void StartGame(Callback onStart = {}) override { RunStartSequence(MiniGameModes::Memorize, std::move(onStart)); }
    // FinishLevel returns false when the level has already ended. Returning at once then keeps a
    // second win dialog from opening, while the counters, points and events are guarded inside
    // FinishLevel itself.
    void EndGame(Callback onEndGame = {}) override {
        if (!FinishLevel(MiniGameModes::Memorize, std::move(onEndGame))) return;
        ShowWinDialog();
    }
};

class BaseMiniGameLevelEndTest : public ::testing::Test {
protected:
    // The engine is built in the initializer list because the objects created in the body need it.
    // The stores are added before the game, and the links leave the screen null, so these levels
    // end without one.
    BaseMiniGameLevelEndTest() : engine(Options()) {
        auto* stores = platform::GameObject::Create("Stores");
        data = stores->AddComponent<DataManager>();
        progress = stores->AddComponent<DataMiniGameManager>();
        game = platform::GameObject::Create("MemorizeCardController")->AddComponent<EndOnceGame>();
        game->links = {nullptr, &win, &analytics};
    }
    static platform::Engine::Options Options() {
        platform::Engine::Options options;
        options.clock = std::make_unique<platform::FakeClock>(platform::DateTime(2024, 3, 5, 10, 0, 0));
        return options;
    }

    platform::Engine engine;
    DataManager* data = nullptr;
    DataMiniGameManager* progress = nullptr;
    EndOnceGame* game = nullptr;
    CountingWinDialog win;
    FakeAnalytics analytics;
};

TEST_F(BaseMiniGameLevelEndTest, ASecondEndOfTheSameLevelIsRefusedAndTheNextLevelEndsAgain) {
    game->StartGame();
    game->SetStateGame(EGameState::GamePlay);
    game->EndGame();
    // Ending with a callback is how a skip arrives. The level is already over, so level, event,
    // end counter and dialog all stay at the values the first end gave them.
    game->EndGame([] {});  // a late skip
    EXPECT_EQ(progress->MemCardLevel(), 2);
    EXPECT_EQ(analytics.Named("level_completed").size(), 1u);
    EXPECT_EQ(data->CountPlayMiniGameEnd(), 1);
    EXPECT_EQ(win.shown, 1);

    // A new start clears the decided state, so the next end counts again and moves the level from
    // 2 to 3. This round never enters GamePlay: FinishLevel does not require it.
    game->StartGame();
    EXPECT_FALSE(game->IsLevelDecided());
    game->EndGame();
    EXPECT_EQ(progress->MemCardLevel(), 3);
    EXPECT_EQ(win.shown, 2);
}

TEST_F(BaseMiniGameLevelEndTest, ALevelIsDecidedFromItsLastMoveUntilTheNextStart) {
    game->StartGame();
    game->SetStateGame(EGameState::GamePlay);
    EXPECT_TRUE(game->IsLevelInPlay());
    // OnComplete alone decides the level, before any EndGame call. In that gap the level must no
    // longer count as in play.
    game->OnComplete(500);
    EXPECT_TRUE(game->IsLevelDecided());
    EXPECT_FALSE(game->IsLevelInPlay());
    game->StartGame();
    game->SetStateGame(EGameState::GamePlay);
    EXPECT_FALSE(game->IsLevelDecided());
    // The second way to a decided level: the GameOver state, with no OnComplete in this round.
    game->SetStateGame(EGameState::GameOver);
    EXPECT_TRUE(game->IsLevelDecided());
}

TEST_F(BaseMiniGameLevelEndTest, AGameThatNeverStartedEndsWithNoSecondsPlayed) {
    // Its start time is the zero date, two thousand years before the clock: the seconds since
    // then do not fit an int.
    game->EndGame();
    // The level still ends and logs its event; only the seconds count as 0, both in the points and
    // in the reported duration.
    EXPECT_EQ(progress->GetMiniGamePoint(EMiniGame::MatchPair), 0);
    ASSERT_EQ(analytics.Named("level_completed").size(), 1u);
    EXPECT_EQ(analytics.Named("level_completed")[0].params.at("time_duration"), "0");
}

TEST_F(BaseMiniGameLevelEndTest, HitPicksAPieceLyingInAHolder) {
    // Define returns the layer's index, which SetLayer takes, while the cast below needs a bit
    // mask from GetMask. The two are not interchangeable.
    const int card = platform::LayerMask::Define("Card");
    for (bool inHolder : {false, true}) {
        SCOPED_TRACE(inHolder ? "trigger collider (in a holder)" : "solid collider");
        platform::GameObject* piece = platform::GameObject::Create("Piece");
        piece->SetLayer(card);
        piece->transform().SetPosition({0, 0, 5});
        auto* collider = piece->AddComponent<platform::BoxCollider>(platform::Vector3{1, 1, 1});
        collider->SetIsTrigger(inHolder);
        const platform::RaycastHit hit =
            game->Hit(platform::Ray({0, 0, 0}, {0, 0, 1}), platform::LayerMask::GetMask({"Card"}));
        EXPECT_EQ(hit.collider, collider);
        // Both rounds put their piece at the same spot, so the first has to be gone before the
        // second cast. The zero-length step lets the engine carry out the removal without
        // advancing time.
        platform::Destroy(piece);
        engine.Step(0.0);
    }
}

}  // namespace
}  // namespace minigames_test
