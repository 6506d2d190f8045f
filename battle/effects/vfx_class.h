// VFXClass: one entry of a card class's effect table: the show-up model of one Ultimate card of the
// class (a ModelShowup template address) and an ability effect pair. A class has one entry per
// Ultimate card, in the order of DamageRule::GetIndexCardInClass.
#pragma once

#include <string>

#include "battle/effects/effect_pair.h"
#include "cards/catalogue/e_card_class.h"

struct VFXClass {
    ::ECardClass CardClass = ::ECardClass::Metal;
    std::string VFXShowup;  // template address of the ModelShowup
    EffectPair VFXAbility;
};
