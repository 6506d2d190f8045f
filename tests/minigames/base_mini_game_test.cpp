// BaseMiniGame: the play timer, the shared start and end sequences of the card games (counters,
// quest progress, analytics, points, level, win dialog), skipping, release and the camera pose.

#include "minigames/base_mini_game.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cards/progress/data_manager.h"
#include "minigames/data_mini_game_manager.h"
#include "minigames/i_mini_game_analytics.h"
#include "minigames/i_mini_game_camera.h"
#include "minigames/i_mini_game_screen.h"
#include "minigames/i_mini_game_win_dialog.h"
#include "mini_game_fakes.h"
#include "platform/engine.h"
#include "platform/fake_clock.h"
#include "platform/prefs.h"

namespace {

using minigames_test::FakeAnalytics;

// Supplies the star count that the end sequence passes on to the analytics and the win dialog, and
// counts how often it was told that the game ended.
class FakeScreen : public IMiniGameScreen {
public:
    void EndMiniGame() override { ++ended; }
    int32_t GetStarLevel() const override { return stars; }
    int ended = 0;
    int32_t stars = 3;
};

// Keeps each call as a pair of coins and stars, so a test can check both the values and that the
// dialog opened exactly once.
class FakeWinDialog : public IMiniGameWinDialog {
public:
    void ShowWinDialog(int32_t coins, int32_t stars) override { shown.push_back({coins, stars}); }
    std::vector<std::pair<int32_t, int32_t>> shown;
};

// Both a component and the camera interface, because the base looks for the rig in the scene and
// is not handed it through the links. The node it offers is its own transform, where the test
// reads the pose back.
class FakeCameraRig : public platform::Component, public IMiniGameCamera {
public:
    platform::Transform* MiniGameCameraNode() override { return &transform(); }
};

// A card game that follows the shared sequences with the sort game's constants.
class SequenceGame : public BaseMiniGame {
public:
    void StartGame(Callback onStart = {}) override { RunStartSequence(MiniGameModes::Sort, std::move(onStart)); }
    // A refused finish must not open the dialog. An end callback that is set marks the level as
    // skipped, an empty one as won.
    void EndGame(Callback onEndGame = {}) override {
        if (!FinishLevel(MiniGameModes::Sort, std::move(onEndGame))) return;
        ShowWinDialog();
    }
    using BaseMiniGame::LevelStartTime;
};

class BaseMiniGameTest : public ::testing::Test {
protected:
    // Passing clock by reference fills the member while the engine is being built. The stores have
    // to exist before the game needs them, as the comment below says that lookups do not create
    // them.
    BaseMiniGameTest() : engine(MakeOptions(clock)) {
        // The stores the main scene creates; lookups never make bare ones.
        auto* stores = platform::GameObject::Create("Stores");
        stores->AddComponent<DataManager>();
        stores->AddComponent<DataMiniGameManager>();
        auto* object = platform::GameObject::Create("SortCardController");
        game = object->AddComponent<SequenceGame>();
        game->links = {&screen, &winDialog, &analytics};
    }

    // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. The
    // engine's side owns the clock, so the pointer is good only while the engine lives.
    static platform::Engine::Options MakeOptions(platform::FakeClock*& clockOut) {
        platform::Engine::Options options;
        auto clock = std::make_unique<platform::FakeClock>(platform::DateTime(2024, 3, 5, 10, 0, 0));
        clockOut = clock.get();
        options.clock = std::move(clock);
        options.seed = 5;
        return options;
    }

    // Must stay declared before the engine. Members are initialized in declaration order, so
    // placed after it this nullptr would overwrite the pointer that MakeOptions had just stored.
    platform::FakeClock* clock = nullptr;
    platform::Engine engine;
    FakeAnalytics analytics;
    FakeScreen screen;
    FakeWinDialog winDialog;
    SequenceGame* game = nullptr;
};

TEST_F(BaseMiniGameTest, PlayTimerRunsOnlyInGamePlayAndOnlyAfterTheStartDelay) {
    struct Case {
        const char* label;
        EGameState state;
        float delay, frame;
        float expectDelay, expectPlay;
    };
    // In the third row the delay goes from 0.1 to -0.15 and is not clamped to 0, and the play time
    // gets the whole 0.25 s frame, not just the 0.15 s left after the delay. In the fourth row
    // 0.25 s of delay remains, so the play time stays at 0.
    const Case cases[] = {
        {"outside GamePlay nothing moves", EGameState::MainMenu, 0.1f, 0.25f, 0.1f, 0.0f},
        {"GameOver stops the clock", EGameState::GameOver, 0.0f, 0.25f, 0.0f, 0.0f},
        {"the frame that ends the delay also counts", EGameState::GamePlay, 0.1f, 0.25f, -0.15f, 0.25f},
        {"a delay still running holds the clock", EGameState::GamePlay, 0.5f, 0.25f, 0.25f, 0.0f},
        {"no delay: play time runs", EGameState::GamePlay, 0.0f, 0.25f, 0.0f, 0.25f},
    };
    engine.Step(0.0);  // Start
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        game->SetStateGame(c.state);
        game->delayPlay = c.delay;
        game->timePlay = 0.0f;
        engine.Step(c.frame);
        EXPECT_FLOAT_EQ(game->delayPlay, c.expectDelay);
        EXPECT_FLOAT_EQ(game->timePlay, c.expectPlay);
    }
}

TEST_F(BaseMiniGameTest, StartSequenceCountsThePlayQuestsAndLogsTheLevel) {
    DataMiniGameManager::Instance()->SetSortCardLevel(7);
    DataManager::Instance()->SetCountPlayMiniGame(4);
    // Switched off so that the active state checked after the start can only come from the start
    // sequence.
    game->gameObject().SetActive(false);
    int started = 0;

    game->StartGame([&] { ++started; });

    EXPECT_EQ(started, 1);
    EXPECT_TRUE(game->gameObject().ActiveSelf());
    // The count goes from 4 to 5, and the analytics property carries the new value. The default of
    // -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(platform::Prefs::GetInt("CountPlayMiniGame", -1), 5);
    EXPECT_EQ(analytics.properties["level_num_start"], "5");
    EXPECT_EQ(platform::Prefs::GetInt("daily_task_progress_4_sortpuzzle", -1), 1);
    EXPECT_EQ(platform::Prefs::GetInt("noel_task_progress_4_sortpuzzle", -1), 1);
    EXPECT_EQ(game->LevelStartTime(), clock->LocalNow());
    const FakeAnalytics::Event* start = analytics.Find("level_start");
    ASSERT_NE(start, nullptr);
    // Level 7 is sent padded to four digits. Comparing the whole map also fails on a surplus
    // parameter.
    EXPECT_EQ(start->params, (std::map<std::string, std::string>{{"level_id", "0007"}, {"game_mode", "sort_card"}}));
}

TEST_F(BaseMiniGameTest, EndSequenceReportsPointsStatusAndOpensTheWinDialog) {
    struct Case {
        const char* label;
        bool skipped;
        int32_t stars;
        const char* status;
        int32_t coins;  // rarity row 0
    };
    const Case cases[] = {
        {"a win", false, 3, "win", 12},
        {"a skip", true, 2, "skip", 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        DataMiniGameManager* progress = DataMiniGameManager::Instance();
        progress->SetSortCardLevel(3);
        // Points add up across levels, so each case starts from 0. The end counter is not reset,
        // which is why its value is read beforehand and compared as a difference.
        platform::Prefs::SetInt("PointSortPuzzle", 0);
        analytics.events.clear();
        winDialog.shown.clear();
        screen.ended = 0;
        screen.stars = c.stars;
        const int32_t endsBefore = DataManager::Instance()->CountPlayMiniGameEnd();

        game->StartGame();
        game->SetStateGame(EGameState::GamePlay);
        // 59.9 s must be reported as 59: the fraction is cut, not rounded, for both the points and
        // the duration.
        engine.Step(59.9);
        int callbacks = 0;
        game->EndGame(c.skipped ? IGameState::Callback([&] { ++callbacks; }) : IGameState::Callback());

        EXPECT_EQ(game->GameState(), EGameState::GameOver);
        EXPECT_EQ(progress->GetMiniGamePoint(EMiniGame::SortPuzzle), 59);
        EXPECT_EQ(callbacks, c.skipped ? 1 : 0);
        EXPECT_EQ(screen.ended, 1);
        EXPECT_EQ(DataManager::Instance()->CountPlayMiniGameEnd(), endsBefore + 1);
        EXPECT_EQ(analytics.properties["level_num_completed"], std::to_string(endsBefore + 1));
        const FakeAnalytics::Event* done = analytics.Find("level_completed");
        ASSERT_NE(done, nullptr);
        EXPECT_EQ(done->params, (std::map<std::string, std::string>{{"level_id", "0003"},
                                                                    {"game_mode", "sort_card"},
                                                                    {"num_star", std::to_string(c.stars)},
                                                                    {"status", c.status},
                                                                    {"time_duration", "59"}}));
        EXPECT_EQ(progress->SortCardLevel(), 4);
        ASSERT_EQ(winDialog.shown.size(), 1u);
        // The coins follow the stars: 3 stars give 12 and 2 give 11, and a level without a screen
        // gives 10 for its single star.
        EXPECT_EQ(winDialog.shown[0], std::make_pair(c.coins, c.stars));
    }
}

// A 120 s level, the wall clock moved during it: the seconds played are the real ones.
TEST_F(BaseMiniGameTest, PlayedSecondsDoNotDependOnTheWallClock) {
    struct Row {
        const char* label;
        void (*move)(platform::FakeClock&);
        int32_t storedBefore;
        int32_t storedAfter;
    };
    const Row rows[] = {
        {"daylight saving begins", [](platform::FakeClock& c) { c.SetUtcOffset(platform::TimeSpan(1, 0, 0)); }, 0, 120},
        {"daylight saving ends", [](platform::FakeClock& c) { c.SetUtcOffset(platform::TimeSpan(-1, 0, 0)); }, 0, 120},
        {"clock moved back 1 hour", [](platform::FakeClock& c) { c.Advance(platform::TimeSpan(-1, 0, 0)); }, 0, 120},
        {"clock moved to 2099", [](platform::FakeClock& c) { c.SetLocalNow(platform::DateTime(2099, 1, 1)); }, 5, 125},
        {"points near the cap", [](platform::FakeClock&) {}, 2'147'483'600, 2'147'483'647},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // The level adds 120 to this value: 5 becomes 125. From 2147483600 the sum would be
        // 2147483720, above the int32 maximum, so the total stops at 2147483647 and does not wrap
        // to a negative number.
        platform::Prefs::SetInt("PointSortPuzzle", row.storedBefore);
        analytics.events.clear();
        game->StartGame();
        game->SetStateGame(EGameState::GamePlay);
        // Half the level runs before the clock is moved and half after. A duration taken from the
        // difference of two wall clock readings would be off by the jump.
        engine.Step(60);
        row.move(*clock);
        engine.Step(60);
        game->EndGame();
        EXPECT_EQ(DataMiniGameManager::Instance()->GetMiniGamePoint(EMiniGame::SortPuzzle), row.storedAfter);
        ASSERT_NE(analytics.Find("level_completed"), nullptr);
        EXPECT_EQ(analytics.Find("level_completed")->params.at("time_duration"), "120");
        // Takes back the daylight saving rows' offset before the next row. A moved date is left as
        // it is, which is harmless because the duration does not depend on it.
        clock->SetUtcOffset(platform::TimeSpan());
    }
}

TEST_F(BaseMiniGameTest, WithoutAScreenTheLevelEndsWithTheLowestStarCount) {
    // A missing screen is allowed: the star count falls back to 1 and the level still ends with
    // its event and dialog.
    game->links.screen = nullptr;
    game->StartGame();
    game->EndGame();
    EXPECT_EQ(analytics.Find("level_completed")->params.at("num_star"), "1");
    ASSERT_EQ(winDialog.shown.size(), 1u);
    EXPECT_EQ(winDialog.shown[0], std::make_pair(10, 1));
}

TEST_F(BaseMiniGameTest, SkipStopsRunningRoutinesButLaterOnesRun) {
    engine.Step(0.0);
    int before = 0, after = 0;
    game->StartRoutine(game->IE_DelayAction(0.5f, [&] { ++before; }));
    game->SetStateGame(EGameState::GamePlay);
    // Skipping stops the routines already running and drops the callback it is given here. The
    // state stays GamePlay, so SkipLevel by itself does not end the level.
    game->SkipLevel([] { FAIL() << "the skip callback must not run"; });
    EXPECT_TRUE(game->IsSkip());
    game->StartRoutine(game->IE_DelayAction(0.5f, [&] { ++after; }));
    // One second in total, past both 0.5 s delays. The first routine therefore stays silent
    // because it was stopped, not because its time had not come.
    for (int i = 0; i < 4; ++i) engine.Step(0.25);
    EXPECT_EQ(before, 0);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(game->GameState(), EGameState::GamePlay);  // the level goes on

    // Init prepares the next level: it clears the skip flag and puts the play timer back to 0.
    game->Init();
    EXPECT_FALSE(game->IsSkip());
    EXPECT_FLOAT_EQ(game->timePlay, 0.0f);
}

TEST_F(BaseMiniGameTest, DestroyedRemovesAGameNotMadeFromAnAddress) {
    // The Ref turns false once its object is gone, so the removal can be checked without touching
    // the raw game pointer, which no longer points to a live object.
    platform::Ref<SequenceGame> ref(game);
    game->Destroyed();
    engine.Step(0.0);
    EXPECT_FALSE(ref);
}

TEST_F(BaseMiniGameTest, StartPutsTheSceneCameraAtTheGamesPose) {
    auto* rig = platform::GameObject::Create("CameraRig")->AddComponent<FakeCameraRig>();
    // A separate object that only carries the pose. Starting the game copies its local position
    // and angles to the rig, whose own transform begins elsewhere.
    auto* pose = platform::GameObject::Create("TargetCam");
    pose->transform().SetLocalPosition({1.0f, 20.0f, -5.0f});
    pose->transform().SetLocalEulerAngles({60.0f, 0.0f, 0.0f});
    game->TargetCam = &pose->transform();
    engine.Step(0.0);  // the base finds the rig before its first frame

    game->StartGame();
    engine.Step(1.0 / 60);
    const platform::Vector3 at = rig->transform().LocalPosition();
    EXPECT_FLOAT_EQ(at.x, 1.0f);
    EXPECT_FLOAT_EQ(at.y, 20.0f);
    EXPECT_FLOAT_EQ(at.z, -5.0f);
    EXPECT_NEAR(rig->transform().LocalEulerAngles().x, 60.0f, 1e-3f);
}

}  // namespace
