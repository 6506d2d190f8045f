// Small tile-match levels for the model tests, written as the shipped level table is.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "minigames/tile_match/tile_match_level_loader.h"

namespace tile_match_test {

inline constexpr const char* kTypes3 =
    "type,sprite\na,Cards/Class/Fire\nb,Cards/Class/Water\nc,Cards/Class/Wood\n";
inline constexpr const char* kBoosters = "booster,sprite,name,describe\n";

// `rows`: the level rows after the header (list,level,id,x,y,covers).
inline TileMatchTables Load(const std::string& rows, const char* types = kTypes3) {
    const std::string levels = "list,level,id,x,y,covers\n" + rows;
    platform::Result<TileMatchTables> tables =
        TileMatchLevelLoader::LoadFromTexts({levels, types, kBoosters}, "data/minigames");
    EXPECT_TRUE(tables.ok()) << (tables.ok() ? "" : tables.error().message);
    return tables.ok() ? *tables : TileMatchTables{};
}

// `count` free cards side by side (a tutorial level of its own when count >= 12).
inline std::string FlatRows(int count, const std::string& list = "tutorial", int level = 0) {
    std::string rows;
    for (int i = 0; i < count; ++i)
        rows += list + "," + std::to_string(level) + "," + std::to_string(i) + "," + std::to_string(i * 64) +
                ",0,\n";
    return rows;
}

}  // namespace tile_match_test
