/*
 * Looks up one factor for rarity and one for star, multiplies them, and applies the product to a
 * base value with its own rounding and clamping.
 */
#include "cards/catalogue/card_stat_rule.h"

#include <cmath>
#include <limits>

float CardStatRule::GetRarityMultiplier(int32_t rarity) {
    switch (rarity) {
        case 1: return 1.5f;
        case 2: return 2.0f;
        case 3: return 2.5f;
        case 4: return 3.0f;
        case 5: return 4.5f;
        default: return 1.0f;
    }
}

float CardStatRule::GetStarMultiplier(int32_t star) {
    switch (star) {
        case 2: return 1.2f;
        case 3: return 1.4f;
        case 4: return 1.7f;
        case 5: return 2.0f;
        default: return 1.0f;
    }
}

float CardStatRule::GetTotalMultiplier(int32_t rarity, int32_t star) {
    const float rarityFactor = GetRarityMultiplier(rarity);
    const float starFactor = GetStarMultiplier(star);
    return rarityFactor * starFactor;
}

int32_t CardStatRule::GetFinalValue(int32_t base, float multiplier) {
    const float product = multiplier * static_cast<float>(base);
    const double widened = static_cast<double>(product);
    // Ties to even, spelled out so the result never depends on the floating-point environment.
    const double floor = std::floor(widened);
    const double fraction = widened - floor;
    double rounded = floor;
    // 2.5 has the even floor 2 and stays 2; 3.5 has the odd floor 3 and becomes 4. Negative values
    // work too: -2.5 has floor -3 and becomes -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) rounded = floor + 1.0;
    // The negated test also catches NaN, for which the comparison is false; casting NaN to an
    // integer would be undefined behaviour.
    if (!(rounded >= static_cast<double>(std::numeric_limits<int32_t>::min()))) {
        return std::numeric_limits<int32_t>::min();
    }
    if (rounded > static_cast<double>(std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(rounded);
}
