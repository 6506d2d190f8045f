/*
 * Turns the milestone table into a RewardPointConfig or a single error. Load reads the file and
 * passes its text to LoadFromText, which checks row by row; a read error goes back unchanged,
 * while a table failure becomes a Parse error. A config that was only partly filled when a check
 * failed is dropped, so callers get all rows or none.
 */
#include "battle/leaderboard/reward_point_loader.h"

#include <limits>
#include <string>

#include "framework/checked_csv_table.h"
#include "platform/asset_root.h"

platform::Result<RewardPointConfig> RewardPointLoader::LoadFromText(std::string_view text,
                                                                    const std::filesystem::path& file) {
    RewardPointConfig config;
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    try {
        const CheckedCsvTable table(file.string(), text, {"PointRequirement", "TypeReward", "Quantity"});
        // Starting at 0 lets the first row pass, since its value is at least 1. With 100, 250, 250
        // the third row fails, because 250 <= 250.
        int32_t previous = 0;
        for (size_t r = 0; r < table.RowCount(); ++r) {
            RewardPointData row;
            row.PointRequirement = table.Int(r, "PointRequirement", 1, kMax);
            if (row.PointRequirement <= previous) {
                table.Fail(r, "PointRequirement", std::to_string(row.PointRequirement) +
                                                      " does not rise above the row before (" + std::to_string(previous) + ")");
            }
            previous = row.PointRequirement;
            row.TypeReward = table.Enum<RewardPointKind>(r, "TypeReward");
            row.Quantity = table.Int(r, "Quantity", 1, kMax);
            config.listRewardPointData.push_back(row);
        }
        if (table.RowCount() == 0) table.FailTable("PointRequirement", "no milestones");
    } catch (const CheckedCsvTable::Failure& failure) {
        return platform::Error{platform::ErrorCode::Parse, failure.what()};
    }
    return config;
}

platform::Result<RewardPointConfig> RewardPointLoader::Load(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFile;
    platform::Result<std::string> text = platform::AssetRoot::ReadText(file);
    if (!text) return text.error();
    return LoadFromText(*text, file);
}
