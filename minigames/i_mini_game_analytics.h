// IMiniGameAnalytics: the analytics a mini-game sends (the game's one analytics seam,
// cards/screens/i_game_analytics.h); KitGameAnalytics when nothing else is linked.
#pragma once

#include "cards/screens/i_game_analytics.h"

using IMiniGameAnalytics = IGameAnalytics;
