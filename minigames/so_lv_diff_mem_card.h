// SO_LvDiff_MemCard: one difficulty of the memorize game, and SO_LvData_MemCard, its level table.
// Both bounds of the pair and class ranges are inclusive.
#pragma once

#include <cstdint>

#include "minigames/e_level_type.h"
#include "minigames/level_table.h"

struct SO_LvDiff_MemCard {
    ELevelType eLevelType = ELevelType::Level_Easy;  // the difficulty described (a label)
    int32_t minPair = 2;
    int32_t maxPair = 3;
    int32_t minClass = 2;
    int32_t maxClass = 3;
    int32_t timePlay = 60;  // seconds on the level's countdown
};

using SO_LvData_MemCard = LevelTable<SO_LvDiff_MemCard>;
