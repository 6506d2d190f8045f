// CheckShowCard: marks a rarity shelf of the collection room. When the room's pointer ray hits
// an object carrying it, the album's rarity tabs scroll to `rarity`.
#pragma once

#include <cstdint>

#include "platform/component.h"

class CheckShowCard : public platform::Component {
public:
    int32_t rarity = 0;  // an ECardRarity value, set by the scene
};
