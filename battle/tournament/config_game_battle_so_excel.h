// ConfigGameBattleSOExcel: the battle configuration asset, the battle rows in table order, read
// from data/battle/battle_rows.csv by BattleRowsLoader (which refuses a table the tournament
// cannot play) and held by the player progress store's battle data (GameBattleData).
#pragma once

#include <vector>

#include "battle/tournament/data_game_battle.h"

struct ConfigGameBattleSOExcel {
    std::vector<DataGameBattle> dataGameBattles;
};
