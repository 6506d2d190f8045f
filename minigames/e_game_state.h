// EGameState: where a mini-game is in its level. A new game is in MainMenu; the games set GamePlay
// when play may begin and GameOver when the level ends. Pause and Win are declared and unused.
#pragma once

#include <cstdint>

enum class EGameState : int32_t {
    MainMenu = 0,
    GamePlay = 1,
    GameOver = 2,
    Pause = 3,
    Win = 4,
};
