// MiniGameLinks: the services a card game reaches outside its own scene object. Whoever creates
// the game may set them before it starts (the loader, GameCollectionManager, sets the win dialog
// and, once it is open, the in-game screen); a missing one is found or done without:
//   screen     the first live IMiniGameScreen (none: no countdown to stop, the lowest star count)
//   winDialog  none: the level ends without a win dialog
//   analytics  the one installed in MiniGameServices, else the kit's AnalyticsManager
#pragma once

#include "minigames/i_mini_game_analytics.h"

class IMiniGameScreen;
class IMiniGameWinDialog;

struct MiniGameLinks {
    IMiniGameScreen* screen = nullptr;
    IMiniGameWinDialog* winDialog = nullptr;
    IMiniGameAnalytics* analytics = nullptr;
};
