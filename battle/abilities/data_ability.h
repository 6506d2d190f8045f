// DataAbility: one ability of a card, a plain value record (copied by value). A record cleared
// to all zeros is a spent ability: trigger ShowUp, chance 0, duration 0.
#pragma once

#include <cstdint>

#include "battle/abilities/e_ability.h"
#include "battle/abilities/e_action.h"

struct DataAbility {
    ::EAbility EAbility = ::EAbility::Damage;
    int32_t ValueType = 0;  // 0: Value is a percentage of a stat; anything else: an absolute amount
    float Value = 0.0f;
    int32_t TargetType = 0;  // 0 self, 1 own board, 2 strongest enemy, 3 other board, 4 the other card
    ::EAction EAction = ::EAction::ShowUp;  // the trigger
    int32_t ActionPercent = 0;          // chance in percent, 0..100
    int32_t ActionDuration = 0;         // rounds the ability stays usable; 0 = the whole battle

    friend bool operator==(const DataAbility&, const DataAbility&) = default;
};
