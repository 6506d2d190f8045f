// TileMatchController: a placeholder card game for EMiniGame::TileMatch: a BaseMiniGame with no
// fields and no overrides, which no loader creates. The layered tile-match puzzle is a separate
// game with its own controller.
#pragma once

#include "minigames/base_mini_game.h"

class TileMatchController : public BaseMiniGame {};
