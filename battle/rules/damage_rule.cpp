/*
 * Computes strike damage and stat changes as plain arithmetic on values. CaculatorDamage tests the
 * two groups and lets ChangeValue add the bonus; taking off the blocked share with
 * DamageAfterBlock is a separate step left to the caller. Float results are rounded or cut first
 * and then go through Saturate, which keeps the conversion to int32_t defined.
 */
#include "battle/rules/damage_rule.h"

#include <cmath>
#include <limits>

namespace {

// Float to int32 with the given rounding already applied; saturates beyond the range.
int32_t Saturate(float value) {
    // Casting NaN to an integer is undefined, and both range tests below are false for it, so it
    // needs its own exit.
    if (std::isnan(value)) return 0;
    // 2147483648 is 2^31, exact as a float; the int32_t maximum is not and would round up to it,
    // hence >=.
    if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace

bool DamageRule::HasClassAdvantage(int32_t dealGroup, int32_t takeGroup) {
    return takeGroup - dealGroup == 1 || (takeGroup == 0 && dealGroup == 5);
}

int32_t DamageRule::CaculatorDamage(const CardBattleData& Deal, const CardBattleData& Take, int32_t& diff) {
    int32_t damage = Deal.Damage;
    if (HasClassAdvantage(Deal.GroupClass, Take.GroupClass)) {
        damage = ChangeValue(Deal.Damage, kClassAdvantagePercent);
        diff = damage - Deal.Damage;
    }
    return damage;
}

int32_t DamageRule::ChangeValue(int32_t value, int32_t changePercent) {
    // A float holds whole numbers exactly only up to 2^24, so a larger value can shift slightly
    // even at 0 percent.
    const float p = (static_cast<float>(changePercent) / 100.0f + 1.0f) * static_cast<float>(value);
    return Saturate(std::nearbyint(p));  // default rounding mode: to nearest, halves to even
}

int32_t DamageRule::ReturnValue(int32_t value, const DataAbility& dataAbility) {
    const float amount = dataAbility.ValueType == 0 ? dataAbility.Value / 100.0f * static_cast<float>(value)
                                                    : dataAbility.Value;
    return Saturate(std::trunc(amount));
}

int32_t DamageRule::DamageAfterBlock(int32_t dmg, float blockPercent) {
    float block = blockPercent;
    if (!(block > 0.0f)) block = 0.0f;  // also NaN
    if (block > 1.0f) block = 1.0f;
    return Saturate(std::trunc(static_cast<float>(dmg) * (1.0f - block)));
}

int32_t DamageRule::GetIndexCardInClass(int32_t cardClass, std::span<const std::shared_ptr<CardDataSO>> cardsOfRarity,
                                        std::string_view id) {
    int32_t index = 0;
    for (const auto& card : cardsOfRarity) {
        // Null entries and other classes do not advance the index, so it counts without gaps
        // within the class.
        if (!card || card->Class != cardClass) continue;
        if (card->ID == id) return index;
        ++index;
    }
    return 0;
}
