/*
 * Checks the score-to-reward table with scores on both sides of several tier edges, such as 99 and
 * 100 or 1199 and 1200.
 */
#include "battle/rules/reward_calculator.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(RewardCalculatorTest, ElevenTiersByScore) {
    struct Case {
        int32_t score, gold, gems;
    };
    // The int32_t maximum is expected to pay nothing, although 50000 still gets the top pair 150,
    // 70.
    const Case cases[] = {{0, 15, 3},     {20, 15, 3},      {99, 15, 3},     {100, 20, 5},   {299, 25, 8},
                          {300, 30, 12},  {450, 40, 15},    {599, 60, 19},   {650, 75, 25},  {700, 85, 30},
                          {800, 100, 40}, {999, 100, 40},   {1000, 120, 55}, {1199, 120, 55}, {1200, 150, 70},
                          {50000, 150, 70}, {std::numeric_limits<int32_t>::max(), 0, 0}};
    const RewardCalculator calculator;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(calculator.RewardsFor(c.score), RewardsBattle(c.gold, c.gems));
    }
    EXPECT_EQ(calculator.thresholds.size(), 11u);
}

}  // namespace
