// RewardsBattle: the gold and gems of one tournament reward tier (RewardCalculator).
#pragma once

#include <cstdint>

struct RewardsBattle {
    RewardsBattle() = default;
    RewardsBattle(int32_t gold, int32_t gemPerWin) : Gold(gold), GemPerWin(gemPerWin) {}

    int32_t Gold = 0;       // in stored gold units
    int32_t GemPerWin = 0;

    friend bool operator==(const RewardsBattle&, const RewardsBattle&) = default;
};
