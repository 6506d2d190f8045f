/*
 * Computes coin amounts in 64 bits and narrows them to 32 only after limiting them, so an
 * oversized product or sum stops at the end of the range.
 */
#include "minigames/mini_game_coins.h"

#include <algorithm>
#include <limits>

#include "cards/progress/res_data.h"

namespace MiniGameCoins {

int32_t Multiply(int32_t amount, int32_t factor) {
    const int64_t product = static_cast<int64_t>(amount) * factor;
    return static_cast<int32_t>(std::clamp<int64_t>(product, std::numeric_limits<int32_t>::min(),
                                                     std::numeric_limits<int32_t>::max()));
}

int32_t Shown(int32_t amount) { return Multiply(amount, ResData::MulNumVisualGold); }

void Pay(int32_t coins) {
    if (coins <= 0) return;
    // With 2,147,483,000 stored, a payment of 1,000 stores 2,147,483,647.
    const int64_t sum = static_cast<int64_t>(ResData::Gold()) + coins;
    ResData::SetGold(static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max())));
}

}  // namespace MiniGameCoins
