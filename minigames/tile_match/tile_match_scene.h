// TileMatchScene: the tile-match puzzle's own scene. Start-up registers it under kName with the
// shipped tables and the scene to go back to; the hub's tile-match button opens it (Open), its
// home buttons load the scene it came from, and "play again" loads it anew.
//
//   engine.Scenes().Register(TileMatchScene::kName,
//                            [&](platform::Scene&) { TileMatchScene::Build(tables.tileMatch, "Main"); });
//   TileMatchScene::Open();   // from the hub
//
// The scene holds one canvas (540 x 960 units) with its dialog manager, the puzzle's screen
// (TileMatchScreen, with the model and the controller on its root) and its result dialog.
// Nothing of the puzzle is stored: leaving it mid-game drops the game.
#pragma once

#include <string>

#include "minigames/tile_match/tile_match_layout.h"
#include "minigames/tile_match/tile_match_tables.h"

namespace TileMatchScene {

inline constexpr const char* kName = "TileMatch";

// Builds the scene's objects over `tables`; the home buttons load `returnScene`.
TileMatchLayout::Built Build(const TileMatchTables& tables, const std::string& returnScene);
// Loads the puzzle's scene (at the end of the frame when called during one); false, with a
// warning, when no scene of that name was registered.
bool Open();

}  // namespace TileMatchScene
