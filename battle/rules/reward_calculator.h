// RewardCalculator: the tournament's 11 reward tiers, fixed in code: a score below thresholds[i]
// (and at least the threshold before) pays goldRewards[i] gold and gemPerWin[i] gems.
//
//   RewardsBattle reward = RewardCalculator().CalculateRewards(true);   // the stored score's tier
//   RewardsBattle tier = RewardCalculator().RewardsFor(820);            // 100 gold, 40 gems
//
// The victory dialog pays it after the score already counts the battle just won; the mini-game
// hub shows the current tier. A score at the largest int lies beyond every tier and pays nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/rules/rewards_battle.h"

class RewardCalculator {
public:
    std::vector<int32_t> thresholds, goldRewards, gemPerWin;

    RewardCalculator();

    // The reward of the stored tournament score (DataManager::ScorePVP); `isWin` is not used. Logs
    // "Score: {0}, Gold: {1}, Gems every win: {2}" on the framework's debug log.
    RewardsBattle CalculateRewards(bool isWin) const;
    // The reward of `score`.
    RewardsBattle RewardsFor(int32_t score) const;
};
