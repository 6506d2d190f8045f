/*
 * Turns six CSV texts into the level tables of three card games, or into one parse error. Load
 * reads the files and passes their texts to LoadFromTexts, which for each game fills the level
 * list and then the three difficulty assets. The helpers report a bad cell or row by throwing
 * CheckedCsvTable::Failure, and the single catch in LoadFromTexts turns that into the returned
 * error, so a partly filled result does not reach the caller. Both Check overloads run the same
 * load and keep only its outcome.
 */
#include "minigames/mini_game_level_loader.h"

#include <array>
#include <string>
#include <vector>

#include "framework/checked_csv_table.h"
#include "minigames/mini_game_deal.h"
#include "platform/asset_root.h"

namespace {

constexpr int32_t kMaxLevels = 100000;
constexpr int32_t kMaxTimePlay = 3600;
constexpr int32_t kMaxClasses = 6;  // the mini-games deal classes 0 to 5

std::vector<LevelData> ReadLevels(const CheckedCsvTable& table) {
    // An empty table has to be refused here, because the loop below would accept it without a
    // single check.
    if (table.RowCount() == 0) table.FailTable("levelID", "the level table has no rows");
    std::vector<LevelData> rows;
    for (size_t r = 0; r < table.RowCount(); ++r) {
        // Levels 1, 2, 4 fail at r = 2, where 3 is expected, and a repeated 2 fails at the same
        // spot. The upper bound also limits the table to 100000 rows, since the next row would
        // need level 100001.
        const int32_t level = table.Int(r, "levelID", 1, kMaxLevels);
        // Row n plays level n, so the lookup by position and the level number never disagree.
        if (level != static_cast<int32_t>(r + 1)) {
            table.Fail(r, "levelID", "level " + std::to_string(level) + " where level " + std::to_string(r + 1) +
                                         " is expected");
        }
        // Level_Tut is not refused here as it is in the difficulty tables; such a level borrows
        // the Level_Easy bounds.
        rows.emplace_back(level, table.Enum<ELevelType>(r, "eLevelType"));
    }
    return rows;
}

// A min/max pair: min in lo..hi; max from min (or min + 1 when the upper end is exclusive) to hi
// (hi + 1 when exclusive).
void ReadRange(const CheckedCsvTable& table, size_t r, std::string_view minField, std::string_view maxField,
               int32_t lo, int32_t hi, bool exclusiveMax, int32_t& min, int32_t& max) {
    // min is stored first because it sets the lower bound of max. With lo 1, hi 6 and a min of 2,
    // max may be 2 to 6 when inclusive and 3 to 7 when exclusive; a min of 6 still leaves 7 as a
    // valid exclusive max.
    min = table.Int(r, minField, lo, hi);
    max = table.Int(r, maxField, exclusiveMax ? min + 1 : min, exclusiveMax ? hi + 1 : hi);
}

// Reads the three difficulty rows into the table's assets; `read` fills one asset from row r.
template <class TDiff, class ReadRow>
void ReadDifficulties(const CheckedCsvTable& table, LevelTable<TDiff>& out, ReadRow read) {
    std::array<bool, 3> seen{};
    for (size_t r = 0; r < table.RowCount(); ++r) {
        const ELevelType type = table.Enum<ELevelType>(r, "eLevelType");
        if (type == ELevelType::Level_Tut) table.Fail(r, "eLevelType", "Level_Tut plays on the Level_Easy row");
        // The enum value is the slot in both seen and kNames, so Level_Easy, Level_Normal and
        // Level_Hard must keep the values 0, 1 and 2. Level_Tut has no slot and is turned away
        // before the index is used.
        const size_t index = static_cast<size_t>(type);
        // Without this check a second row would silently replace the first one's asset.
        if (seen[index]) table.Fail(r, "eLevelType", "difficulty given twice");
        seen[index] = true;
        TDiff diff;
        diff.eLevelType = type;
        // The callback fills just the bounds of its own game; the type and timePlay, common to all
        // three games, are set around it.
        read(r, diff);
        diff.timePlay = table.Int(r, "timePlay", 1, kMaxTimePlay);
        (type == ELevelType::Level_Hard ? out.so_Hard : type == ELevelType::Level_Normal ? out.so_Normal : out.so_Easy) = diff;
    }
    constexpr std::array<const char*, 3> kNames{"Level_Easy", "Level_Normal", "Level_Hard"};
    // Checked after the last row, so the rows may come in any order. A table with no rows fails
    // here as well, with "no Level_Easy row", and needs no row count check of its own.
    for (size_t i = 0; i < seen.size(); ++i) {
        if (!seen[i]) table.FailTable("eLevelType", std::string("no ") + kNames[i] + " row");
    }
}

std::string FileName(const std::filesystem::path& folder, const char* file) { return (folder / file).string(); }

}  // namespace

platform::Result<MiniGameLevelTables> MiniGameLevelLoader::LoadFromTexts(const MiniGameLevelTexts& texts,
                                                                        const std::filesystem::path& folder) {
    MiniGameLevelTables tables;
    try {
        // The table can be a temporary, since ReadLevels is done with it when it returns. The
        // difficulty tables below are named because the row callback reads from the same table
        // that ReadDifficulties walks, and r is a row of that table only.
        tables.memCard.levelDatas =
            ReadLevels(CheckedCsvTable(FileName(folder, kMemorizeLevelsFile), texts.memorizeLevels, {"levelID", "eLevelType"}));
        const CheckedCsvTable mem(FileName(folder, kMemorizeDifficultyFile), texts.memorizeDifficulty,
                                  {"eLevelType", "minPair", "maxPair", "minClass", "maxClass", "timePlay"});
        ReadDifficulties(mem, tables.memCard, [&](size_t r, SO_LvDiff_MemCard& d) {
            ReadRange(mem, r, "minPair", "maxPair", 1, 20, false, d.minPair, d.maxPair);
            ReadRange(mem, r, "minClass", "maxClass", 1, kMaxClasses, false, d.minClass, d.maxClass);
        });

        tables.combineCard.levelDatas =
            ReadLevels(CheckedCsvTable(FileName(folder, kCombineLevelsFile), texts.combineLevels, {"levelID", "eLevelType"}));
        const CheckedCsvTable combine(FileName(folder, kCombineDifficultyFile), texts.combineDifficulty,
                                      {"eLevelType", "minCard", "maxCard", "minClass", "maxClass", "timePlay"});
        ReadDifficulties(combine, tables.combineCard, [&](size_t r, SO_LvDiff_CombineCard& d) {
            // With exclusive upper ends a minCard of 20 needs a maxCard of 21, which stands for
            // exactly 20 cards.
            ReadRange(combine, r, "minCard", "maxCard", 1, 20, true, d.minCard, d.maxCard);
            ReadRange(combine, r, "minClass", "maxClass", 1, kMaxClasses, true, d.minClass, d.maxClass);
        });

        tables.sortCard.levelDatas =
            ReadLevels(CheckedCsvTable(FileName(folder, kSortLevelsFile), texts.sortLevels, {"levelID", "eLevelType"}));
        const CheckedCsvTable sort(FileName(folder, kSortDifficultyFile), texts.sortDifficulty,
                                   {"eLevelType", "minClass", "maxClass", "minCardWithClass", "maxCardWithClass",
                                    "minHolder", "maxHolder", "minStack", "maxStack", "minCardInStack",
                                    "maxCardInStack", "minClassInStack", "maxClassInStack", "timePlay"});
        ReadDifficulties(sort, tables.sortCard, [&](size_t r, SO_LvDiff_SortCard& d) {
            // The board generator needs 2 <= classes <= stacks: the first card of every class
            // lands at the bottom of a stack of its own and keeps the class on the board.
            ReadRange(sort, r, "minClass", "maxClass", 2, kMaxClasses, false, d.minClass, d.maxClass);
            ReadRange(sort, r, "minCardWithClass", "maxCardWithClass", 1, 50, false, d.minCardWithClass, d.maxCardWithClass);
            ReadRange(sort, r, "minHolder", "maxHolder", 1, 20, false, d.minHolder, d.maxHolder);
            ReadRange(sort, r, "minStack", "maxStack", 1, 20, false, d.minStack, d.maxStack);
            ReadRange(sort, r, "minCardInStack", "maxCardInStack", 1, 50, false, d.minCardInStack, d.maxCardInStack);
            ReadRange(sort, r, "minClassInStack", "maxClassInStack", 1, kMaxClasses, false, d.minClassInStack,
                      d.maxClassInStack);
            // Compares the most classes with the fewest stacks, so that any pair taken from the
            // two ranges keeps classes <= stacks: maxClass 5 with minStack 4 fails even if
            // maxStack is 8. It must follow both range reads, which fill the two values.
            if (d.maxClass > d.minStack) {
                sort.Fail(r, "maxClass",
                          std::to_string(d.maxClass) + " classes need as many stacks, but minStack is " +
                              std::to_string(d.minStack));
            }
        });
    } catch (const CheckedCsvTable::Failure& failure) {
        // Only table failures become a Parse error; any other exception passes on to the caller.
        return platform::Error{platform::ErrorCode::Parse, failure.what()};
    }
    return tables;
}

platform::Result<MiniGameLevelTables> MiniGameLevelLoader::Load(const std::filesystem::path& folder) {
    // The order must match the members of MiniGameLevelTexts, because the texts are handed over by
    // position at the end; a swap would parse one table under another's name.
    const char* const files[] = {kMemorizeLevelsFile, kMemorizeDifficultyFile, kCombineLevelsFile,
                                 kCombineDifficultyFile, kSortLevelsFile, kSortDifficultyFile};
    std::vector<std::string> texts;
    for (const char* file : files) {
        platform::Result<std::string> text = platform::AssetRoot::ReadText(folder / file);
        if (!text) return text.error();
        texts.push_back(std::move(*text));
    }
    // The views are taken after the last push_back, as a growing vector moves its strings and
    // could leave earlier views dangling. The vector then outlives the call that reads them.
    return LoadFromTexts({texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]}, folder);
}

platform::Status MiniGameLevelLoader::Check(const std::filesystem::path& dataRoot) {
    platform::Result<MiniGameLevelTables> tables = Load(dataRoot / kFolder);
    if (!tables) return tables.error();
    return platform::Status::Ok();
}

platform::Status MiniGameLevelLoader::Check(const std::filesystem::path& dataRoot,
                                            const std::vector<std::shared_ptr<CardDataSO>>& catalogue) {
    platform::Result<MiniGameLevelTables> tables = Load(dataRoot / kFolder);
    if (!tables) return tables.error();
    // Reached only with tables that loaded, so a table error is reported before any catalogue
    // error.
    return MiniGameDeal::CheckCatalogue(catalogue, *tables, (dataRoot / "cards" / "catalogue.csv").string());
}
