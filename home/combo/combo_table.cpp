/*
 * Turns the combo file into a list of ComboItem, or into a single error. Load reads the file and
 * hands its text to LoadFromText, which checks each row as it builds it; Check runs the same path
 * and drops the list, so the data check and the real load cannot disagree.
 */
#include "home/combo/combo_table.h"

#include <set>
#include <string>

#include "framework/checked_csv_table.h"
#include "platform/asset_root.h"

namespace _Games::KorScripts::Combo {

platform::Result<std::vector<ComboItem>> ComboTable::Load(const std::filesystem::path& folder) {
    platform::Result<std::string> text = platform::AssetRoot::ReadText(folder / kFile);
    if (!text) return text.error();
    return LoadFromText(*text, folder);
}

platform::Status ComboTable::Check(const std::filesystem::path& dataRoot) {
    platform::Result<std::vector<ComboItem>> loaded = Load(dataRoot / kFolder);
    if (!loaded) return loaded.error();
    return platform::Status::Ok();
}

// The rows come from `text` alone; `folder` only helps form the file name given to the table.
platform::Result<std::vector<ComboItem>> ComboTable::LoadFromText(std::string_view text,
                                                                 const std::filesystem::path& folder) {
    try {
        const CheckedCsvTable table((folder / kFile).string(), text,
                                    {"offer", "rate", "rarity", "packs", "bonus_rarity", "bonus_packs"});
        std::vector<ComboItem> combos;
        std::set<EPackId> offers;
        for (size_t row = 0; row < table.RowCount(); ++row) {
            ComboItem combo;
            combo.epackId = table.Enum<EPackId>(row, "offer");
            if (combo.epackId < EPackId::Combo1 || combo.epackId > EPackId::Combo10)
                table.Fail(row, "offer", "a combo is sold as one of Combo1..Combo10");
            if (!offers.insert(combo.epackId).second) table.Fail(row, "offer", "the offer sells two combos");
            combo.rate = table.Real(row, "rate", 0.0f, 1000000.0f);
            // The bought lot goes in first and the free lot second. The shop tile and the
            // description read them by these positions, 0 and 1.
            combo.cardComboConfig.push_back({table.Enum<ECardRarity>(row, "rarity"), table.Int(row, "packs", 1, 1000)});
            combo.cardComboConfig.push_back(
                {table.Enum<ECardRarity>(row, "bonus_rarity"), table.Int(row, "bonus_packs", 1, 1000)});
            combos.push_back(std::move(combo));
        }
        // ComboManager treats the last entry as special, while its popup test uses the fixed index
        // 9. The two agree only with ten rows, so nine or eleven fail here.
        if (combos.size() != static_cast<size_t>(kCount))
            table.FailTable("offer", "needs exactly " + std::to_string(kCount) + " combos, the special one last");
        return combos;
    } catch (const CheckedCsvTable::Failure& failure) {
        // A failure thrown for a cell, a row or the whole table ends up here, so callers get a
        // Parse error and no partial list.
        return platform::Error{platform::ErrorCode::Parse, failure.what()};
    }
}

}  // namespace _Games::KorScripts::Combo
