// DataGameBattle: one battle row of the tournament (data/battle/battle_rows.csv): the play number
// it belongs to, whether it leans toward a player win, and its score and reward columns. The game
// reads TimePlay and DefineWinLose; the score change and the gold and gems of a battle come from
// fixed rules (TournamentRule, RewardCalculator), the Score and Reward columns are kept for the
// people who tune the table.
#pragma once

#include <cstdint>

struct DataRewardBattle {
    int32_t Gold = 0;
    int32_t Gem = 0;

    friend bool operator==(const DataRewardBattle&, const DataRewardBattle&) = default;
};

struct DataGameBattle {
    int32_t TimePlay = 0;       // the play number the row belongs to (1, 2, ...)
    int32_t DefineWinLose = 0;  // 1: the row leans toward a player win; anything else the other way
    int32_t Score = 0;
    DataRewardBattle Reward;

    friend bool operator==(const DataGameBattle&, const DataGameBattle&) = default;
};
