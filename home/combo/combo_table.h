// ComboTable: the daily combos, read from data/home/combos.csv: one row per combo, in table
// order; the last row is the special combo, and there are exactly ComboTable::kCount rows.
//
//   platform::Result<std::vector<ComboItem>> combos = ComboTable::Load(dataRoot / "home");
//
// combos.csv: offer,rate,rarity,packs,bonus_rarity,bonus_packs. `offer` is the EPackId it is sold
// as (Combo1..Combo10, each once); `rate` the roll weight (0 or more); `rarity` and `bonus_rarity`
// ECardRarity names of the lot bought and the free lot, `packs` and `bonus_packs` their counts
// (1 or more). A bad cell or row count fails with one message naming file, line and field.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "home/combo/combo_item.h"
#include "platform/result.h"

namespace _Games::KorScripts::Combo {

class ComboTable {
public:
    static constexpr const char* kFolder = "home";
    static constexpr const char* kFile = "combos.csv";
    // Rows of the table; the special combo is the last (index kCount - 1).
    static constexpr int kCount = 10;

    [[nodiscard]] static platform::Result<std::vector<ComboItem>> Load(const std::filesystem::path& folder);
    [[nodiscard]] static platform::Result<std::vector<ComboItem>> LoadFromText(std::string_view text,
                                                                              const std::filesystem::path& folder);
    // The data check: Ok when Load of `dataRoot`/home would succeed.
    [[nodiscard]] static platform::Status Check(const std::filesystem::path& dataRoot);
};

}  // namespace _Games::KorScripts::Combo
