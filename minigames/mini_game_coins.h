// MiniGameCoins: the arithmetic of mini-game coins. Coins are stored gold units; screens show them
// times ResData::MulNumVisualGold. Coins are paid (stored) when they are won, in the commit that
// ends the level; the dialogs that show them only animate the counter. Both the win bonus and the shown value saturate at the largest
// 32-bit amount instead of overflowing, so a player who keeps watching bonus ads is never paid a
// wrapped (negative) amount.
//
//   reward = MiniGameCoins::Multiply(reward, 3);          // an earned bonus ad
//   text->SetText(std::to_string(MiniGameCoins::Shown(reward)));
#pragma once

#include <cstdint>

namespace MiniGameCoins {

// amount x factor, held within the 32-bit range.
int32_t Multiply(int32_t amount, int32_t factor);
// The amount as the screens show it: amount x ResData::MulNumVisualGold, saturated.
int32_t Shown(int32_t amount);
// Adds `coins` (when positive) to the stored gold, saturating; saved at once (inside a caller's
// transaction, with it).
void Pay(int32_t coins);

}  // namespace MiniGameCoins
