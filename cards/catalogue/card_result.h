// CardResult: one card drawn for a pack (CardDataManager::CardResult): the card shown, and the
// star and rarity it has in this pack.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "cards/catalogue/card_data_so.h"
#include "cards/catalogue/e_card_rarity.h"

struct CardResult {
    CardResult() = default;
    CardResult(std::shared_ptr<CardDataSO> data, int32_t star, ECardRarity rarity)
        : BaseData(std::move(data)), Star(star), Rarity(rarity) {}

    std::shared_ptr<CardDataSO> BaseData;
    int32_t Star = 0;
    ECardRarity Rarity = ECardRarity::Common;
};
