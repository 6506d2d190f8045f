// RunnerDuelRule: the outcome of the runner's finish duel and the enemy card's rarity, over plain
// values. Nothing collected on the track enters the outcome: the player always wins on runner
// levels 1 and 2, and from level 3 on when a uniform roll in [0, 1] is above 0.7 (a 30 % chance).
//
//   const bool win = RunnerDuelRule::PlayerWins(progress->CardEvolutionLevel(), random.Value());
#pragma once

#include <cstdint>

#include "cards/catalogue/e_card_rarity.h"

namespace RunnerDuelRule {

inline constexpr int32_t kAlwaysWinBelowLevel = 3;
inline constexpr float kWinAbove = 0.7f;

bool PlayerWins(int32_t cardEvolutionLevel, float roll);
// The step the enemy card's rarity counter takes from 0: the player card's catalogue rarity minus
// 1 after a player win, plus 1 after a loss.
int32_t EnemyRarityStep(bool playerWins, ECardRarity playerRarity);

}  // namespace RunnerDuelRule
