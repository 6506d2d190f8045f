// MiniGameDisplayName: a mini-game's name as the player reads it (the hub's carousel and banner);
// the EMiniGame value names stay the stored and logged keys.
#pragma once

#include <string_view>

#include "cards/progress/e_mini_game.h"

// "Combine Cards", "Match Cards", "Memorize Cards", "Sort Cards", "Card Evolution", "Tile Match";
// empty for a value outside the enumeration.
std::string_view MiniGameDisplayName(EMiniGame game);
