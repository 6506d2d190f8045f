/*
 * Checks the arithmetic behind final card stats in two steps: rarity and star pick a factor each,
 * whose product is the multiplier, and the base times the multiplier is rounded to an int. The
 * expected values rest on single precision and on ties going to even, so a change to either moves
 * some of them by one.
 */
#include "cards/catalogue/card_stat_rule.h"

#include <gtest/gtest.h>

namespace {

TEST(CardStatRuleTest, FinalValueOverRarityAndStar) {
    struct Case {
        int base;
        int rarity;
        int star;
        int expected;
    };
    // Rarity 0 to 5 gives 1, 1.5, 2, 2.5, 3 and 4.5; star 1 to 5 gives 1, 1.2, 1.4, 1.7 and 2. So
    // base 40 at rarity 2, star 3 is 40 x 2.8 = 112.
    const Case cases[] = {
        {100, 0, 1, 100},  // Common, 1 star: the base itself
        {100, 1, 2, 180},
        {100, 5, 5, 900},
        {5, 1, 1, 8},      // 7.5 -> 8 (ties to even)
        {5, 3, 1, 12},     // 12.5 -> 12 (ties to even)
        {11, 4, 2, 40},    // 39.600002
        {15, 1, 3, 31},    // m = 2.0999999, 31.499998: just below the half in single precision
        {25, 3, 4, 106},   // 4.25 x 25 = 106.25
        {40, 2, 3, 112},
        {7, 6, 1, 7},      // rarity outside 0..5: factor 1
        {7, -1, 0, 7},     // star outside 1..5: factor 1
        {7, 0, 6, 7},
        {0, 5, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "base " << c.base << " rarity " << c.rarity << " star " << c.star);
        const float m = CardStatRule::GetTotalMultiplier(c.rarity, c.star);
        EXPECT_EQ(CardStatRule::GetFinalValue(c.base, m), c.expected);
    }
}

TEST(CardStatRuleTest, MultiplierIsFormedInSinglePrecision) {
    EXPECT_EQ(CardStatRule::GetTotalMultiplier(1, 3), 1.5f * 1.4f);
    EXPECT_NE(static_cast<double>(CardStatRule::GetTotalMultiplier(1, 3)), 1.5 * 1.4);
    EXPECT_EQ(CardStatRule::GetTotalMultiplier(3, 4), 4.25f);
    EXPECT_EQ(CardStatRule::GetTotalMultiplier(4, 2), 3.0f * 1.2f);
}

TEST(CardStatRuleTest, HugeProductsSaturateInsteadOfOverflowing) {
    EXPECT_EQ(CardStatRule::GetFinalValue(2000000000, 4.5f * 2.0f), 2147483647);
    EXPECT_EQ(CardStatRule::GetFinalValue(-2000000000, 9.0f), -2147483647 - 1);
}

}  // namespace
