/*
 * Turns the text of the battle table into a configuration asset or into one error value. Load only
 * reads the file and passes a read error on unchanged; the checks are all in LoadFromText. There a
 * bad cell, a wrong play number or a short table leaves by exception, which is caught and returned
 * as a Parse error, so a caller never gets a half-filled asset.
 */
#include "battle/tournament/battle_rows_loader.h"

#include <limits>
#include <string>

#include "framework/checked_csv_table.h"
#include "platform/asset_root.h"

platform::Result<std::shared_ptr<ConfigGameBattleSOExcel>> BattleRowsLoader::LoadFromText(
    std::string_view text, const std::filesystem::path& file) {
    auto asset = std::make_shared<ConfigGameBattleSOExcel>();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    try {
        const CheckedCsvTable table(file.string(), text, {"TimePlay", "DefineWinLose", "Score", "Gold", "Gem"});
        for (size_t r = 0; r < table.RowCount(); ++r) {
            DataGameBattle row;
            row.TimePlay = table.Int(r, "TimePlay", 1, kMax);
            // r counts from 0 and play numbers from 1, so the third row (r = 2) must hold 3. A
            // gap, a duplicate or a swapped pair fails at the first row out of step.
            const int32_t expected = static_cast<int32_t>(r) + 1;
            if (row.TimePlay != expected) {
                table.Fail(r, "TimePlay", std::to_string(row.TimePlay) + " but the rows must run 1, 2, ... in order: " +
                                              std::to_string(expected) + " expected");
            }
            row.DefineWinLose = table.Int(r, "DefineWinLose", 0, 1);
            row.Score = table.Int(r, "Score", 0, kMax);
            row.Reward.Gold = table.Int(r, "Gold", 0, kMax);
            row.Reward.Gem = table.Int(r, "Gem", 0, kMax);
            asset->dataGameBattles.push_back(row);
        }
        // Tested after the rows, so a bad cell is reported before a short table. 14 rows fail and
        // 15 pass; an empty table also ends here.
        if (table.RowCount() < static_cast<size_t>(kMinRows)) {
            table.FailTable("TimePlay", std::to_string(table.RowCount()) + " rows; at least " +
                                            std::to_string(kMinRows) + " are needed, since later battles replay rows " +
                                            std::to_string(kReplayFrom) + " and up");
        }
    } catch (const CheckedCsvTable::Failure& failure) {
        return platform::Error{platform::ErrorCode::Parse, failure.what()};
    }
    return asset;
}

platform::Result<std::shared_ptr<ConfigGameBattleSOExcel>> BattleRowsLoader::Load(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kRowsFile;
    platform::Result<std::string> text = platform::AssetRoot::ReadText(file);
    if (!text) return text.error();
    return LoadFromText(*text, file);
}
