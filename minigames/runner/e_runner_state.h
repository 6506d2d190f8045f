// ERunnerState: the card-evolution runner's state, numbered as the battle's state (EBattleState)
// whose values it takes: None 0 (made), Start 1 (prepared, the start button up), Playing 4 (from
// the start button to the result, the duel included), End 5 (the result is in).
#pragma once

#include <cstdint>

enum class ERunnerState : int32_t {
    None = 0,
    Start = 1,
    Playing = 4,
    End = 5,
};
