// SO_LvDiff_CombineCard: one difficulty of the combine game (also read by the match game), and
// SO_LvData_CombineCard, the combine level table. The card and class bounds are drawn with an
// exclusive upper end: the defaults deal exactly 2 cards of exactly 2 classes.
#pragma once

#include <cstdint>

#include "minigames/e_level_type.h"
#include "minigames/level_table.h"

struct SO_LvDiff_CombineCard {
    ELevelType eLevelType = ELevelType::Level_Easy;  // the difficulty described (a label)
    int32_t minCard = 2;
    int32_t maxCard = 3;  // exclusive
    int32_t minClass = 2;
    int32_t maxClass = 3;  // exclusive
    int32_t timePlay = 60;  // seconds on the level's countdown
};

using SO_LvData_CombineCard = LevelTable<SO_LvDiff_CombineCard>;
