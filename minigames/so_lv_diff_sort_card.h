// SO_LvDiff_SortCard: one difficulty of the sort game, and SO_LvData_SortCard, its level table.
// Every min/max pair is an inclusive range; the board generator draws from them.
#pragma once

#include <cstdint>

#include "minigames/e_level_type.h"
#include "minigames/level_table.h"

struct SO_LvDiff_SortCard {
    ELevelType eLevelType = ELevelType::Level_Easy;  // the difficulty described (a label)
    int32_t minClass = 2, maxClass = 3;                  // classes in one game
    int32_t minCardWithClass = 10, maxCardWithClass = 10;  // cards dealt of each class
    int32_t minHolder = 6, maxHolder = 6;                // holders on the board
    int32_t minStack = 4, maxStack = 6;                  // stacks dealt
    int32_t minCardInStack = 4, maxCardInStack = 10;     // target height of each stack
    int32_t minClassInStack = 1, maxClassInStack = 2;    // classes wanted in each stack
    int32_t timePlay = 60;                               // seconds on the level's countdown
};

using SO_LvData_SortCard = LevelTable<SO_LvDiff_SortCard>;
