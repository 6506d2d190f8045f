/*
 * Walks the registry in order and fills one ShippedTables from its required entries; the first
 * error is returned in place of the tables, so a partly filled set never reaches the caller.
 */
#include "home/startup/shipped_tables.h"

#include <system_error>

#include "home/startup/shipped_table_registry.h"

platform::Result<ShippedTables> ShippedTables::Load(const std::filesystem::path& assetRoot) {
    std::error_code ec;
    const std::filesystem::path data = assetRoot / "data";
    // With the error code overload, a path that cannot be examined counts as missing instead of
    // throwing.
    if (!std::filesystem::is_directory(data, ec)) {
        return platform::Error{platform::ErrorCode::NotFound,
                               "the game's data folder " + data.string() +
                                   " does not exist (set CARDGAME_ASSETS to the folder that holds data/)"};
    }
    ShippedTables tables;
    for (const ShippedTableEntry& entry : ShippedTableRegistry()) {
        // An entry's `check` is not run here either.
        if (entry.atStartUp != ShippedTableEntry::AtStartUp::Required) continue;
        if (platform::Status read = entry.read(assetRoot, tables); !read.ok()) return read.error();
    }
    return tables;
}
