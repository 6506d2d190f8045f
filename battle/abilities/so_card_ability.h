// SO_CardAbility: the ability asset. It gives each card its abilities (looked up by catalogue id
// and class), each class its ultimate-attack effects and its show-card timelines. Filled from
// data/battle/ at start-up (CardAbilityConfigLoader) and read-only after; the card catalogue
// service holds it and the battle cards read it.
//
//   CardAbility abilities = asset.GetCardAbility(card.ID, card.Class);   // default: none
//   if (const std::string* timeline = asset.GetShowCardAction(cls, index)) { ... }
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/abilities/card_ability.h"
#include "battle/effects/time_line.h"
#include "battle/effects/vfx_ultimate.h"

class SO_CardAbility {
public:
    std::vector<CardAbility> CardAbilities;  // one per card that has abilities
    std::vector<VFXUltimate> vFXUltimates;   // one per class
    std::vector<TimeLine> showCardActions;   // indexed by card class

    // The first entry whose ID equals `id` (exact, case-sensitive) and whose Class equals
    // `classCard`; the default record when there is none.
    CardAbility GetCardAbility(std::string_view id, int32_t classCard) const;
    // The first entry of the class; the default record when there is none.
    VFXUltimate GetVFXUltimate(int32_t classCard) const;
    // The timeline template of the class at `index`, or null when the class has no entry or the
    // index is outside its list (a data error the table check refuses).
    const std::string* GetShowCardAction(int32_t classCard, int32_t index) const;
};
