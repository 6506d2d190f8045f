// MiniGameLevelLoader: reads the level tables of the memorize, combine and sort games from the CSV
// tables shipped in data/minigames/, checks every row, and hands back the filled tables or one
// error.
//
//   platform::Result<MiniGameLevelTables> tables = MiniGameLevelLoader::Load(dataRoot / "minigames");
//   if (tables) manager->LvData_SortCard = tables->sortCard;
//   platform::Status ok = MiniGameLevelLoader::Check(dataRoot);   // --check-data
//
// Two tables per game (a header row naming the columns, any column order):
//   <game>_levels.csv      levelID,eLevelType    one row per level, levels 1, 2, ... in order
//   <game>_difficulty.csv  eLevelType,<the game's bounds>...,timePlay   one row each for
//                          Level_Easy, Level_Normal and Level_Hard
//   memorize: minPair,maxPair,minClass,maxClass (inclusive upper ends)
//   combine:  minCard,maxCard,minClass,maxClass (exclusive upper ends: max above min)
//   sort:     minClass,maxClass,minCardWithClass,maxCardWithClass,minHolder,maxHolder,minStack,
//             maxStack,minCardInStack,maxCardInStack,minClassInStack,maxClassInStack (inclusive)
// Types are written by name ("Level_Hard") or number. Class counts lie in 1..6 (the mini-games deal
// the first six classes); the sort game's in 2..6 and never above its fewest stacks (minStack),
// which its board generator relies on.
//
// Nothing is half-read: a missing file or column, a malformed or out-of-range cell, an empty level
// table, a level out of order, or a difficulty missing or given twice fails the whole load with one
// message naming the file, the line and the field.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "cards/catalogue/card_data_so.h"

#include "minigames/so_lv_diff_combine_card.h"
#include "minigames/so_lv_diff_mem_card.h"
#include "minigames/so_lv_diff_sort_card.h"
#include "platform/result.h"

struct MiniGameLevelTables {
    SO_LvData_MemCard memCard;
    SO_LvData_CombineCard combineCard;
    SO_LvData_SortCard sortCard;
};

// The six table texts, for loading from memory.
struct MiniGameLevelTexts {
    std::string_view memorizeLevels, memorizeDifficulty;
    std::string_view combineLevels, combineDifficulty;
    std::string_view sortLevels, sortDifficulty;
};

class MiniGameLevelLoader {
public:
    static constexpr const char* kFolder = "minigames";
    static constexpr const char* kMemorizeLevelsFile = "memorize_levels.csv";
    static constexpr const char* kMemorizeDifficultyFile = "memorize_difficulty.csv";
    static constexpr const char* kCombineLevelsFile = "combine_levels.csv";
    static constexpr const char* kCombineDifficultyFile = "combine_difficulty.csv";
    static constexpr const char* kSortLevelsFile = "sort_levels.csv";
    static constexpr const char* kSortDifficultyFile = "sort_difficulty.csv";

    // Reads and checks the six tables in `folder` (the game's data/minigames).
    [[nodiscard]] static platform::Result<MiniGameLevelTables> Load(const std::filesystem::path& folder);
    // The same from texts in memory; `folder` only names the files in messages.
    [[nodiscard]] static platform::Result<MiniGameLevelTables> LoadFromTexts(const MiniGameLevelTexts& texts,
                                                                            const std::filesystem::path& folder);
    // The data check of the app: Ok when the tables of `dataRoot`/minigames load.
    [[nodiscard]] static platform::Status Check(const std::filesystem::path& dataRoot);
    // The same, and the card catalogue can deal every level of them (MiniGameDeal::CheckCatalogue:
    // a card in every class 0 to 5, enough cards for the largest deal of each difficulty).
    [[nodiscard]] static platform::Status Check(const std::filesystem::path& dataRoot,
                                                const std::vector<std::shared_ptr<CardDataSO>>& catalogue);
};
