// IMiniGameAnalytics: the analytics a mini-game sends (the game's one analytics seam,
// cards/i_game_analytics.h); KitGameAnalytics when nothing else is linked.
#pragma once

#include "cards/i_game_analytics.h"

using IMiniGameAnalytics = IGameAnalytics;
