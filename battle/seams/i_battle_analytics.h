// IBattleAnalytics: the analytics the tournament sends (the game's one analytics seam,
// cards/screens/i_game_analytics.h); KitGameAnalytics when nothing else is linked.
#pragma once

#include "cards/screens/i_game_analytics.h"

using IBattleAnalytics = IGameAnalytics;
