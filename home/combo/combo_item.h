// ComboItem: one daily combo of the combo table: the offer it is sold as and its two card-pack
// lots (element 0 is bought, element 1 comes free), with the weight of the daily roll.
#pragma once

#include <cstdint>
#include <vector>

#include "cards/catalogue/e_card_rarity.h"
#include "cards/progress/e_pack_id.h"

namespace _Games::KorScripts::Combo {

struct CardComboConfig {
    ECardRarity rarity = ECardRarity::Common;
    int32_t quantities = 0;  // packs of that rarity
};

struct ComboItem {
    EPackId epackId = EPackId::None;
    std::vector<CardComboConfig> cardComboConfig;  // [0] the lot bought, [1] the bonus lot
    float rate = 0.0f;                             // weight of the daily roll; negative counts as 0
};

}  // namespace _Games::KorScripts::Combo
