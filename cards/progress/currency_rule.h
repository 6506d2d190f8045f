// CurrencyRule: how a currency balance changes. A plain rule over values; ResData applies it to
// the stored gold, gems and tickets.
//
//   CurrencyRule::Change c = CurrencyRule::SetBalance(/*held*/ 10, /*wanted*/ -2);   // {0, 10}
//   if (CurrencyRule::CanSpend(held, price) == CurrencyRule::SpendOutcome::Spent) ...
//
// A balance never goes below 0, and the spent total counts only what was actually held: setting
// 10 gold to -2 stores 0 and adds 10 (not 12) to the spent total. Raising a balance spends
// nothing.
#pragma once

#include <cstdint>

class CurrencyRule {
public:
    // What one change of a balance does: the balance to store and the amount to add to the spent
    // total (0 or more).
    struct Change {
        int32_t stored = 0;
        int32_t spent = 0;
    };

    // The outcome of spending an amount.
    enum class SpendOutcome {
        Spent,          // the amount is taken
        NotEnough,      // less is held than the amount; nothing is taken
        InvalidAmount,  // a negative amount; nothing is taken
    };

    // The change from `held` to `wanted`, floored at 0.
    static Change SetBalance(int32_t held, int32_t wanted);

    // Whether `amount` can be taken from `held` (0 can always be taken).
    static SpendOutcome CanSpend(int32_t held, int32_t amount);
};
