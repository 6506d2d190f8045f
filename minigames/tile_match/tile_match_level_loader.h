// TileMatchLevelLoader: reads the tile-match puzzle's tables from data/minigames/ and checks them,
// handing back the filled TileMatchTables or one error naming the file, the line and the field.
//
//   platform::Result<TileMatchTables> tables = TileMatchLevelLoader::Load(dataRoot / "minigames");
//   platform::Status ok = TileMatchLevelLoader::Check(dataRoot);   // --check-data
//
// Three tables (a header row naming the columns, any column order):
//   tile_match_levels.csv    list,level,id,x,y,covers   one row per card place; `list` is
//                            tutorial, normal or rank; a level's rows are together, levels of a
//                            list numbered 0, 1, ... in order, ids 0, 1, ... in order; x, y the
//                            card's place on the board; covers the ids of the same level's cards
//                            this one lies on, separated by spaces (empty: it covers nothing).
//   tile_match_types.csv     type,sprite                one row per face (a to i), each once.
//   tile_match_boosters.csv  booster,sprite,name,describe   help of a booster, each at most once.
// A level's ParentCounts, its root's children (the cards nothing covers) and its rect (the
// bounds of the card positions) follow from the rows.
//
// Refused, with the whole load: a missing file or column, a malformed cell, ids or levels out of
// order, a cover of an unknown id, of itself or given twice, a cover cycle, a level whose card
// count is not a multiple of 3, no tutorial level, no face. The first tutorial level's scripted
// picks need the ids 5, 8 and 11 uncovered and three faces; the second's the id 12.
#pragma once

#include <filesystem>
#include <string_view>

#include "minigames/tile_match/tile_match_tables.h"
#include "platform/result.h"

struct TileMatchTexts {
    std::string_view levels, types, boosters;
};

class TileMatchLevelLoader {
public:
    static constexpr const char* kFolder = "minigames";
    static constexpr const char* kLevelsFile = "tile_match_levels.csv";
    static constexpr const char* kTypesFile = "tile_match_types.csv";
    static constexpr const char* kBoostersFile = "tile_match_boosters.csv";
    static constexpr int kMaxCardsPerLevel = 600;

    // Reads and checks the three tables in `folder` (the game's data/minigames).
    [[nodiscard]] static platform::Result<TileMatchTables> Load(const std::filesystem::path& folder);
    // The same from texts in memory; `folder` only names the files in messages.
    [[nodiscard]] static platform::Result<TileMatchTables> LoadFromTexts(const TileMatchTexts& texts,
                                                                         const std::filesystem::path& folder);
    // The data check of the app: Ok when the tables of `dataRoot`/minigames load.
    [[nodiscard]] static platform::Status Check(const std::filesystem::path& dataRoot);
};
