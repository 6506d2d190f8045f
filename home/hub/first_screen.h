// FirstScreen: which screen a start opens on: the home screen when the player holds more than 4
// gold (stored units), else the card box screen until `levelBackToMain` mini-games were played
// (DataManager::LevelBackToMain), then the home screen again.
#pragma once

#include <cstdint>

enum class FirstScreen { Home, CardBox };

FirstScreen ChooseFirstScreen(int32_t gold, int32_t miniGamesPlayed, int32_t levelBackToMain);
