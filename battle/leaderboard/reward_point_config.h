// RewardPointConfig: the score reward track's milestones, in order. The shipped table is
// data/battle/reward_points.csv (RewardPointLoader); Init() gives the built-in twenty rows, 50
// points apart, that the table started from.
//
//   config.Init();                                     // the defaults
//   RewardPointKind kind = RewardPointConfig::GetRewardBuyName("card_pack_lv2");  // PackRare
#pragma once

#include <string_view>
#include <vector>

#include "battle/leaderboard/reward_point_data.h"

class RewardPointConfig {
public:
    std::vector<RewardPointData> listRewardPointData;

    // Replaces the list by the twenty default milestones (50, 100, ... 1000 points).
    void Init();
    // The kind of a reward id: "gem", "gold", "card_pack_lv1".."card_pack_lv5",
    // "special_pack_lv1", "special_pack_lv2", "special_pack_lv4", "special_pack_lv5", "card_lv1"..
    // "card_lv5"; Gem for any other id.
    static RewardPointKind GetRewardBuyName(std::string_view id);
};
