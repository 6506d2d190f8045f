// The tile-match screen's layout, one template builder: the header with the home button and the
// score bar with its star marks, the board's area, the tray with its eleven places, the four
// booster buttons, and the result dialog. The behaviour (GameController, Cards, TileMatchScreen,
// TileMatchResultDialog) receives the references wired here.
#pragma once

#include "minigames/tile_match/game_controller.h"
#include "minigames/tile_match/tile_match_result_dialog.h"
#include "minigames/tile_match/tile_match_screen.h"
#include "platform/transform.h"

namespace TileMatchLayout {

struct Built {
    TileMatchScreen* screen = nullptr;
    Game::GameController* controller = nullptr;
    TileMatchResultDialog* result = nullptr;
};

// Builds both dialogs under `parent` (a 540 x 960 canvas); the model is added on the screen's root.
Built Build(platform::Transform* parent);

}  // namespace TileMatchLayout
