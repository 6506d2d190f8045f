// RewardPointLoader: reads the score reward track (data/battle/reward_points.csv) and refuses a
// table the track cannot pay, with one message naming the file, line and field:
//
//   platform::Result<RewardPointConfig> track = RewardPointLoader::Load(dataRoot / "battle");
//
// The table: PointRequirement,TypeReward,Quantity, one milestone per row in track order.
// PointRequirement is above 0 and strictly rising; TypeReward is a RewardPointKind name; Quantity
// is 1 or more. At least one row.
#pragma once

#include <filesystem>
#include <string_view>

#include "battle/leaderboard/reward_point_config.h"
#include "platform/result.h"

class RewardPointLoader {
public:
    static constexpr const char* kFile = "reward_points.csv";

    [[nodiscard]] static platform::Result<RewardPointConfig> Load(const std::filesystem::path& folder);
    // The same from a text; `file` only names the table in messages.
    [[nodiscard]] static platform::Result<RewardPointConfig> LoadFromText(std::string_view text,
                                                                          const std::filesystem::path& file);
};
