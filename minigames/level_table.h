// LevelTable<TDiff>: a mini-game level table: ordered level rows and the three difficulty assets
// the rows point at. The combine, memorize and sort games each have one (SO_LvData_CombineCard,
// SO_LvData_MemCard, SO_LvData_SortCard); DataMiniGameManager holds them.
//
//   const SO_LvDiff_CombineCard& diff = table.GetDataLevel(DataMiniGameManager::Instance()->CombineCardLevel());
//
// Level lookup (levels start at 1): row lv - 1; past the last row, row lv mod N (not (lv - 1) mod
// N), so with 50 rows level 51 plays row 1 and level 100 row 0. A level below 1 (a damaged stored
// level) plays as level 1. The row's type picks the asset: Level_Hard -> so_Hard, Level_Normal ->
// so_Normal, anything else -> so_Easy.
//
// A new table holds the 50 default rows below and default difficulty assets; the shipped tables
// come from data/minigames/ (MiniGameLevelLoader).
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "minigames/level_data.h"

// The row index a level plays; `rowCount` must be above 0 (std::logic_error otherwise).
inline size_t LevelRowIndex(int32_t lv, size_t rowCount) {
    if (rowCount == 0) throw std::logic_error("a level table needs at least one row");
    if (lv < 1) lv = 1;
    size_t index = static_cast<size_t>(lv) - 1;
    if (index >= rowCount) index = static_cast<size_t>(lv) % rowCount;
    return index;
}

// The difficulty types of the 50 default rows, row n for level n.
std::vector<LevelData> DefaultLevelRows();

template <class TDiff>
class LevelTable {
public:
    TDiff so_Easy, so_Normal, so_Hard;
    std::vector<LevelData> levelDatas = DefaultLevelRows();

    // The difficulty asset of level `lv` (see above). The table must have a row.
    const TDiff& GetDataLevel(int32_t lv) const { return GetData(levelDatas[LevelRowIndex(lv, levelDatas.size())].eLevelType); }

    // so_Hard for Level_Hard, so_Normal for Level_Normal, else so_Easy.
    const TDiff& GetData(ELevelType type) const {
        switch (type) {
            case ELevelType::Level_Hard: return so_Hard;
            case ELevelType::Level_Normal: return so_Normal;
            default: return so_Easy;
        }
    }
};
