// The tile-match puzzle reached from the real game's hub and left again: its scene replaces the
// main scene, and the way back loads the main scene anew over the stores and the app manager it
// kept, without making a second of either.

#include <gtest/gtest.h>

#include "cards/progress/data_manager.h"
#include "home/app/global_manager.h"
#include "home/hub/home_ui.h"
#include "main_scene_fixture.h"
#include "minigames/data_mini_game_manager.h"
#include "minigames/mini_game_dialog.h"
#include "minigames/tile_match/game_controller.h"
#include "minigames/tile_match/tile_match_hub_button.h"
#include "minigames/tile_match/tile_match_scene.h"
#include "minigames/tile_match/tile_match_screen.h"
#include "platform/capturing_log_sink.h"
#include "platform/prefs.h"

namespace {

class TileMatchRoundTripTest : public MainSceneFixture {};

TEST_F(TileMatchRoundTripTest, HubOpensThePuzzleAndHomeComesBackToOneSetOfStores) {
    platform::Prefs::SetInt("CountPlayMiniGame", 3);
    LoadMain();
    GlobalManager* global = GlobalManager::Instance();
    DataManager* data = DataManager::Instance();
    Tolm::DialogManager::Show<MiniGameDialog>(true);
    Step();
    ASSERT_TRUE(Shown<MiniGameDialog>());
    auto buttons = engine.FindObjectsOfType<TileMatchHubButton>(true);
    ASSERT_EQ(buttons.size(), 1u);
    ASSERT_TRUE(buttons.front()->gameObject().ActiveInHierarchy());
    TapOn(*buttons.front()->button);
    Step();
    ASSERT_EQ(engine.Scenes().ActiveScene().Name(), TileMatchScene::kName);
    auto games = engine.FindObjectsOfType<Game::GameController>();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_FALSE(games.front()->cards->board.PickableIds().empty());

    auto screens = engine.FindObjectsOfType<TileMatchScreen>();
    ASSERT_EQ(screens.size(), 1u);
    TapOn(*screens.front()->homeButton);
    Step(3);
    EXPECT_EQ(engine.Scenes().ActiveScene().Name(), GameStartUp::kMainScene);
    EXPECT_EQ(engine.FindObjectsOfType<DataManager>().size(), 1u);
    EXPECT_EQ(engine.FindObjectsOfType<DataMiniGameManager>().size(), 1u);
    EXPECT_EQ(engine.FindObjectsOfType<GlobalManager>().size(), 1u);
    EXPECT_EQ(DataManager::Instance(), data);
    EXPECT_EQ(GlobalManager::Instance(), global);
    EXPECT_TRUE(static_cast<bool>(global->_rewardDialog));  // the new scene's popup
    EXPECT_TRUE(Shown<HomeUI>());
}

}  // namespace
