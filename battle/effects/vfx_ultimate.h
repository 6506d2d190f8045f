// VFXUltimate: the ultimate-attack effects of one card class in the ability asset. The effect
// templates are asset addresses (platform::Templates); empty means none.
#pragma once

#include <string>

#include "cards/catalogue/e_card_class.h"
#include "cards/catalogue/etype_attack.h"

struct VFXUltimate {
    ::ECardClass ECardClass = ::ECardClass::Metal;
    ::EtypeAttack EtypeAttack = ::EtypeAttack::Melee;
    float duration = 0.0f;
    float speed = 0.0f;
    std::string VfxAttack;  // template address of the attack effect
    std::string VfxImpact;  // template address of the impact effect

    friend bool operator==(const VFXUltimate&, const VFXUltimate&) = default;
};
