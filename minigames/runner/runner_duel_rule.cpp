/*
 * Decides the duel from level and roll, then sets the enemy's rarity one step from the player's.
 */
#include "minigames/runner/runner_duel_rule.h"

namespace RunnerDuelRule {

bool PlayerWins(int32_t cardEvolutionLevel, float roll) {
    // From level 3 on, a roll of exactly 0.7 loses.
    return roll > kWinAbove || cardEvolutionLevel < kAlwaysWinBelowLevel;
}

int32_t EnemyRarityStep(bool playerWins, ECardRarity playerRarity) {
    const auto rarity = static_cast<int32_t>(playerRarity);
    return playerWins ? rarity - 1 : rarity + 1;
}

}  // namespace RunnerDuelRule
