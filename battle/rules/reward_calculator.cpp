/*
 * Turns the player's PVP score into gold and gems. CalculateRewards reads the score from
 * DataManager, lets RewardsFor look up the tier and logs the result before returning it.
 */
#include "battle/rules/reward_calculator.h"

#include <limits>
#include <string>

#include "cards/progress/data_manager.h"
#include "framework/custom_debug.h"

// Entry i of the three tables describes one tier, so they must grow together, and the thresholds
// must ascend because the first match wins.
RewardCalculator::RewardCalculator()
    : thresholds{100, 200, 300, 400, 500, 600, 700, 800, 1000, 1200, std::numeric_limits<int32_t>::max()},
      goldRewards{15, 20, 25, 30, 40, 60, 75, 85, 100, 120, 150},
      gemPerWin{3, 5, 8, 12, 15, 19, 25, 30, 40, 55, 70} {}

RewardsBattle RewardCalculator::RewardsFor(int32_t score) const {
    for (size_t i = 0; i < thresholds.size() && i < goldRewards.size() && i < gemPerWin.size(); ++i) {
        // Limits are exclusive: 99 gives 15 gold and 3 gems, 100 gives 20 and 5. A negative score
        // gets the first tier.
        if (score < thresholds[i]) return RewardsBattle(goldRewards[i], gemPerWin[i]);
    }
    return RewardsBattle(0, 0);
}

RewardsBattle RewardCalculator::CalculateRewards(bool isWin) const {
    (void)isWin;
    const int32_t score = DataManager::Instance()->ScorePVP();
    const RewardsBattle reward = RewardsFor(score);
    Tolm::CustomDebug::Log("Score: " + std::to_string(score) + ", Gold: " + std::to_string(reward.Gold) +
                           ", Gems every win: " + std::to_string(reward.GemPerWin));
    return reward;
}
