// ShippedTableRegistry: every table the game ships, declared once. Start-up (ShippedTables::Load),
// `cardgame --check-data` (CheckShippedTables) and the bad-table test all walk this one list, so a
// new table is one entry here:
//
//   {"spin wheel table", AtStartUp::Required, "", ReadSpin, nullptr,
//    {"data/home/spin_wheel.csv", 3, "^Gem,", "RemoveAd,", "spin_wheel.csv:3: field 'type'"}},
//
// An entry says how start-up reads it into ShippedTables (`read`), what --check-data checks beyond
// the read (`check`, may be empty), which table it is checked against (`needs`, skipped when that
// one is bad), and a fault it must refuse: one line of one file changed, and the words its message
// holds. A table start-up does not read (`FallsBack`: its screen uses built-in values and says so)
// is still checked by --check-data.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <span>
#include <string_view>

#include "platform/result.h"

struct ShippedTables;

struct ShippedTableFault {
    std::string_view file;     // below the asset root
    int line;                  // 1-based
    std::string_view pattern;  // a regular expression on that line
    std::string_view replacement;
    std::string_view message;  // what the refusal names (file, line and field)
};

struct ShippedTableEntry {
    enum class AtStartUp { Required, FallsBack };
    std::string_view name;  // as --check-data reports it
    AtStartUp atStartUp;
    std::string_view needs;  // the entry read first that this one is checked against, or empty
    platform::Status (*read)(const std::filesystem::path& assetRoot, ShippedTables& into);
    platform::Status (*check)(const std::filesystem::path& assetRoot, const ShippedTables& read);
    ShippedTableFault fault;
};

std::span<const ShippedTableEntry> ShippedTableRegistry();

// Reads and checks every table below `assetRoot`, one line per table ("ok: <name>" on `out`,
// "error: <name>: <message>" on `err`, "skipped: ..." when the table it needs is bad). Returns the
// exit status: 0 when every table is sound, else 1.
int CheckShippedTables(const std::filesystem::path& assetRoot, std::ostream& out, std::ostream& err);
