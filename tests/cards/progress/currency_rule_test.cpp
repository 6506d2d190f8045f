/*
 * Pins the arithmetic of balance changes and spending checks on plain integers, with no store
 * involved. SetBalance yields the balance to keep and the amount that counts as spent, while
 * CanSpend only judges a request.
 */
#include "cards/progress/currency_rule.h"

#include <gtest/gtest.h>

namespace {

TEST(CurrencyRuleTest, SetBalanceFloorsAtZeroAndCountsOnlyWhatWasHeld) {
    struct Case {
        const char* label;
        int held, wanted, stored, spent;
    } const cases[] = {
        {"decrease", 30, 5, 5, 25},
        {"increase spends nothing", 5, 40, 40, 0},
        {"unchanged", 7, 7, 7, 0},
        // Paying 12 with 10 held: the balance stops at 0 and only the 10 held count as spent.
        {"below zero", 10, -2, 0, 10},
        {"older save already negative", -3, 4, 4, 0},
        {"older save negative, lowered", -3, -5, 0, 0},
    };
    // Spent is the drop from held to stored and is never negative: 30 to 5 gives 25, while -3
    // raised to the floor of 0 gives 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const CurrencyRule::Change change = CurrencyRule::SetBalance(c.held, c.wanted);
        EXPECT_EQ(change.stored, c.stored);
        EXPECT_EQ(change.spent, c.spent);
    }
}

TEST(CurrencyRuleTest, CanSpendRefusesMoreThanHeldAndNegativeAmounts) {
    using O = CurrencyRule::SpendOutcome;
    // Spending the whole balance is allowed, and so is spending nothing.
    EXPECT_EQ(CurrencyRule::CanSpend(10, 10), O::Spent);
    EXPECT_EQ(CurrencyRule::CanSpend(10, 0), O::Spent);
    EXPECT_EQ(CurrencyRule::CanSpend(10, 11), O::NotEnough);
    EXPECT_EQ(CurrencyRule::CanSpend(0, 1), O::NotEnough);
    EXPECT_EQ(CurrencyRule::CanSpend(10, -1), O::InvalidAmount);
}

}  // namespace
