// The loader's own paths: the sort game's later screen, the runner (Init, no screen, the overlay
// left up), the runner's tracks, and the game types it answers for.

#include "minigames/game_collection_manager.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "mini_game_spine_fixture.h"
#include "minigames/gameplay_mini_game_dialog.h"
#include "minigames/mini_game_address.h"
#include "platform/random.h"

namespace minigames_test {
namespace {

// A runner stand-in: it implements the contract directly, as the card-evolution runner does.
class RunnerDouble : public platform::Component, public IGameState {
public:
    // Counts the call and reports back at once, within the same call. The callback may be left
    // out, so it is tested before use.
    void Init(Callback onInit = {}) override {
        ++inits;
        if (onInit) onInit();
    }
    void StartGame(Callback = {}) override { ++starts; }
    void EndGame(Callback = {}) override { ++ends; }
    // Takes the whole object out of the scene, not just this component, and does not use the
    // callback.
    void Destroyed(Callback = {}) override { platform::Destroy(&gameObject()); }
    void SkipLevel(Callback = {}) override {}
    void OnShowTut() override {}
    int inits = 0, starts = 0, ends = 0;
};

class GameCollectionManagerTest : public MiniGameSpineFixture {
protected:
    // Steps the engine in frames of 1/60 s until the condition holds or the time is used up. The
    // condition is tested before each step, so one that already holds costs no time.
    template <class Done>
    bool StepUntil(Done done, double seconds = 5.0) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            if (done()) return true;
            StepSeconds(1.0 / 60);
        }
        // One last look, since the final step may have made the condition true.
        return done();
    }
};

TEST_F(GameCollectionManagerTest, TheSortGameShowsItsScreenHalfASecondLaterWithALongerStartDelay) {
    // The override loads the test double under the sort game's type, so the delays measured below
    // follow from that type and not from the sort game's own prefab.
    loader->addressOverride[EMiniGame::SortPuzzle] = TestDoubleGame::kAddress;
    loader->LoadMiniGame(EMiniGame::SortPuzzle);
    // The clock starts at the level_start event, so the time spent loading does not count. The
    // screen must then appear between 1.0 s and 1.15 s later.
    ASSERT_TRUE(StepUntil([&] { return !analytics.Named("level_start").empty(); }));
    StepSeconds(1.0);
    EXPECT_EQ(Live<GameplayMiniGameDialog>(), nullptr);
    StepSeconds(0.15);
    GameplayMiniGameDialog* screen = Live<GameplayMiniGameDialog>();
    ASSERT_NE(screen, nullptr);
    // Counting is allowed 2.5 s after the screen opens, not 1.5 s.
    StepSeconds(2.0);
    EXPECT_FALSE(screen->progressBar->onStart);
    // That makes 2.6 s since the screen was found, just past the 2.5 s limit; the check before it
    // was at 2.0 s.
    StepSeconds(0.6);
    EXPECT_TRUE(screen->progressBar->onStart);
}

TEST_F(GameCollectionManagerTest, TheRunnerIsInitialisedAndLeftWithTheOverlayUp) {
    // Registers a builder under a test address, so the loader can create the runner double just as
    // it would a prefab.
    engine.Templates().Register("Test/MiniGames/Runner", [] {
        platform::GameObject* root = platform::GameObject::Create("Runner");
        root->AddComponent<RunnerDouble>();
        return root;
    });
    loader->addressOverride[EMiniGame::CardEvolution] = "Test/MiniGames/Runner";
    // The card-evolution game is the current type before anything is loaded, which is why a replay
    // at this point loads the runner.
    EXPECT_EQ(loader->currentMiniGame, EMiniGame::CardEvolution);
    loader->ReplayMiniGame();  // before any load: the runner
    ASSERT_TRUE(StepUntil([&] { return loader->CurrentGame() != nullptr; }));
    auto* runner = dynamic_cast<RunnerDouble*>(loader->CurrentGame());
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->inits, 1);
    // The loader stops after Init for the runner: it does not call StartGame, opens no game screen
    // and leaves the overlay up.
    EXPECT_EQ(runner->starts, 0);
    StepSeconds(1.0);
    EXPECT_TRUE(shell.overlayShown);
    EXPECT_EQ(Live<GameplayMiniGameDialog>(), nullptr);
    EXPECT_TRUE(loader->IsGame<RunnerDouble>());
    EXPECT_FALSE(loader->IsGame<TestDoubleGame>());
    EXPECT_EQ(GameCollectionManager::GetGame<RunnerDouble>(), runner);
    // Asking for the wrong type while a game is loaded throws, whereas the same kind of request
    // with no game loaded returns null, as the last check shows.
    EXPECT_THROW(GameCollectionManager::GetGame<TestDoubleGame>(), std::logic_error);
    loader->Destroy<TestDoubleGame>();  // not the current type: nothing
    EXPECT_NE(loader->CurrentGame(), nullptr);
    loader->Destroy<RunnerDouble>();
    EXPECT_EQ(loader->CurrentGame(), nullptr);
    EXPECT_EQ(GameCollectionManager::GetGame<RunnerDouble>(), nullptr);
}

TEST(MiniGameAddressTest, TheRunnerDrawsTwoTracksBelowLevelThreeAndSixFromThenOn) {
    // A fixed seed makes the draws the same on each run.
    platform::Random random(3);
    struct Case {
        int32_t level;
        std::set<int32_t> tracks;
    };
    for (const Case& c : {Case{1, {1, 2}}, Case{2, {1, 2}}, Case{3, {1, 2, 3, 4, 5, 6}}, Case{9, {1, 2, 3, 4, 5, 6}}}) {
        SCOPED_TRACE(c.level);
        std::set<int32_t> drawn;
        // The set drops repeats, and 400 draws are plenty to meet six tracks. Comparing whole sets
        // catches a missing track as well as one outside the range.
        for (int i = 0; i < 400; ++i) drawn.insert(MiniGameAddress::DrawRunnerTrack(c.level, random));
        EXPECT_EQ(drawn, c.tracks);
    }
    EXPECT_EQ(MiniGameAddress::RunnerAddress(4), "GameCollections/CardEvolution/4.prefab");
    EXPECT_EQ(MiniGameAddress::CardGameAddress(EMiniGame::SortPuzzle),
              "Assets/_Games/_Content/Data/GameCollections/SortCardController.prefab");
    // The tile game has no card game address, so the result tests as false.
    EXPECT_FALSE(MiniGameAddress::CardGameAddress(EMiniGame::TileMatch));
}

}  // namespace
}  // namespace minigames_test
