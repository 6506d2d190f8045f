// EAbility: what a card ability does. Stored by number or name in data/battle/card_abilities.csv.
#pragma once

#include <cstdint>

#include "framework/utils/enum_utils.h"

enum class EAbility : int32_t {
    Damage = 0,          // changes attack
    Hp = 1,              // changes health
    DoubleAttack = 2,    // the card strikes twice
    Shield = 3,          // blocks a share of incoming damage
    Revive = 4,          // the card comes back once when it dies
    ReduceAccurate = 5,  // the other side's strikes may miss
};

template <>
struct Tolm::Utils::EnumNames<EAbility> {
    static constexpr std::pair<EAbility, std::string_view> entries[] = {
        {EAbility::Damage, "Damage"}, {EAbility::Hp, "Hp"},         {EAbility::DoubleAttack, "DoubleAttack"},
        {EAbility::Shield, "Shield"}, {EAbility::Revive, "Revive"}, {EAbility::ReduceAccurate, "ReduceAccurate"}};
};
