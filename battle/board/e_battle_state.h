// EBattleState: the state of one battle (GameBattle), also used by the runner (Start, Playing and
// End only). End is declared and never entered by the battle.
#pragma once

#include <cstdint>

enum class EBattleState : int32_t {
    None = 0,                // not started yet, or a turn is being handed over after a timeout
    Start = 1,               // a side's turn is open
    ChooseCardInit = 2,      // the player puts three cards on the board
    ChooseCardGameplay = 3,  // the player refills free board slots from the holder
    Playing = 4,             // an attack is running
    End = 5,
    Win = 6,
    Lose = 7,
};
