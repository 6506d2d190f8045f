// CardAbility: the abilities of one card in the ability asset (SO_CardAbility). The default
// record (empty texts, class 0, no abilities) means "this card has no abilities".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/abilities/data_ability.h"

struct CardAbility {
    std::string ID;      // the catalogue id of the card
    std::string NameID;  // the card's asset name, for people reading the table
    int32_t Class = 0;   // the card's class (an ECardClass value)
    std::vector<DataAbility> dataAbility;  // in asset order

    // True for the "no abilities" record.
    bool IsDefault() const { return ID.empty() && NameID.empty() && Class == 0 && dataAbility.empty(); }

    friend bool operator==(const CardAbility&, const CardAbility&) = default;
};
