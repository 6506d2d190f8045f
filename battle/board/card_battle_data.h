// CardBattleData: the fighting values of a battle card. A battle card keeps three of them (base,
// current and cache, see CardBattle); the damage rule reads Damage and GroupClass.
#pragma once

#include <cstdint>
#include <string>

#include "battle/abilities/card_ability.h"

struct CardBattleData {
    int32_t Damage = 0;
    int32_t Hp = 0;
    int32_t Class = 0;       // an ECardClass value
    int32_t GroupClass = 0;  // class-advantage group (CardDataSO::EGroupClass)
    std::string ID;          // the card's numeric id in decimal
    ::CardAbility CardAbility;

    friend bool operator==(const CardBattleData&, const CardBattleData&) = default;
};
