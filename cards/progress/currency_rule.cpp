#include "cards/progress/currency_rule.h"

CurrencyRule::Change CurrencyRule::SetBalance(int32_t held, int32_t wanted) {
    Change change;
    change.stored = wanted < 0 ? 0 : wanted;
    // A balance that was already negative (an older save) spends nothing more when it is raised.
    const int32_t heldFloor = held < 0 ? 0 : held;
    change.spent = change.stored < heldFloor ? heldFloor - change.stored : 0;
    return change;
}

CurrencyRule::SpendOutcome CurrencyRule::CanSpend(int32_t held, int32_t amount) {
    if (amount < 0) return SpendOutcome::InvalidAmount;
    if (amount > held) return SpendOutcome::NotEnough;
    return SpendOutcome::Spent;
}
