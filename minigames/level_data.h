// LevelData: one row of a mini-game level table: the level number and its difficulty.
#pragma once

#include <cstdint>

#include "minigames/e_level_type.h"

struct LevelData {
    int32_t levelID = 0;
    ELevelType eLevelType = ELevelType::Level_Easy;

    LevelData() = default;
    LevelData(int32_t levelID, ELevelType eLevelType) : levelID(levelID), eLevelType(eLevelType) {}
};
