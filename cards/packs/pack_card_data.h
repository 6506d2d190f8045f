// PackCardData: the gem price and quantity of the shop's card packs, by pack rarity.
#pragma once

#include <cstdint>

#include "cards/catalogue/e_card_rarity.h"

struct PackCardItem {
    int32_t Price = 0;     // gems
    int32_t Quantity = 0;  // packs per purchase
};

class PackCardData {
public:
    // 20, 50, 80, 150, 250, 500 gems for one pack of Common..Ultimate; {0, 0} for any other value.
    static PackCardItem GetPackCardData(ECardRarity rarity);
};
