// SFXClass: the battle sound names of one card class (played through AudioManager::PlayBattle); an
// empty name plays nothing.
#pragma once

#include <string>

#include "cards/catalogue/e_card_class.h"

struct SFXClass {
    ::ECardClass CardClass = ::ECardClass::Metal;
    std::string SFX_Melee_Attack;
    std::string SFX_Range_Attack;
    std::string SFX_Impact;
    std::string SFX_ShowUp;
};
