/*
 * Builds the default rows for levels 1 to 50 in level order, taking each level's difficulty from
 * two fixed lists.
 */
#include "minigames/level_table.h"

#include <algorithm>
#include <array>

std::vector<LevelData> DefaultLevelRows() {
    static constexpr std::array<int32_t, 4> kEasy{1, 2, 4, 6};
    static constexpr std::array<int32_t, 25> kNormal{3,  7,  8,  10, 12, 14, 16, 18, 19, 22, 24, 25, 27,
                                                     29, 30, 31, 33, 35, 36, 39, 41, 43, 44, 46, 47};
    std::vector<LevelData> rows;
    rows.reserve(50);
    for (int32_t level = 1; level <= 50; ++level) {
        // Hard is what remains: level 5 is in neither list and stays hard, while level 4 turns
        // easy and level 3 normal.
        ELevelType type = ELevelType::Level_Hard;
        if (std::find(kEasy.begin(), kEasy.end(), level) != kEasy.end()) type = ELevelType::Level_Easy;
        if (std::find(kNormal.begin(), kNormal.end(), level) != kNormal.end()) type = ELevelType::Level_Normal;
        rows.emplace_back(level, type);
    }
    return rows;
}
