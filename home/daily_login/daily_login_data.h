// DailyLoginData: one day of the login calendar, one row of data/home/daily_login.csv.
#pragma once

#include <cstdint>
#include <string>

#include "home/rewards/reward_type.h"

struct DailyLoginData {
    int32_t Day = 0;             // the day's number: the row's position + 1
    std::string IconReward;      // sprite name of the tile's picture
    RewardType TypeReward = RewardType::Gold;
    int32_t QuantityReward = 0;  // units of TypeReward; gold in stored units
};
