// CardStatRule: how a card's final rarity and star turn its base attack and health into the
// values every screen and rule shows and compares.
//
//   float m = CardStatRule::GetTotalMultiplier(finalRarity, finalStar);   // rarity x star factor
//   int atk = CardStatRule::GetFinalValue(card.ATK, m);
//
// Everything is single precision on purpose: the product is formed in float and only then
// widened and rounded (ties to even), so a value that is halfway in decimal can land just below
// the half (base 15, Rare, 3 stars: m = 2.0999999, 31.499998 -> 31). The build turns off fused
// multiply-add so the float products are the same on every compiler.
#pragma once

#include <cstdint>

class CardStatRule {
public:
    // 1, 1.5, 2.0, 2.5, 3.0, 4.5 for rarities 0..5; 1 for any other value.
    static float GetRarityMultiplier(int32_t rarity);
    // 1, 1.2, 1.4, 1.7, 2.0 for stars 1..5; 1 for any other value.
    static float GetStarMultiplier(int32_t star);
    // Rarity factor times star factor, in single precision.
    static float GetTotalMultiplier(int32_t rarity, int32_t star);
    // `base` times `multiplier` in single precision, widened to double and rounded to the nearest
    // integer, ties to even. Results beyond the 32-bit range saturate.
    static int32_t GetFinalValue(int32_t base, float multiplier);
};
