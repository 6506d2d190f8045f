// GachaRewardRate: one entry of a recruit rate case: a rarity and its share in percent. Stored in
// a case's JSON as {"rarity": <int>, "percentage": <number>}; GachaCaseSaveData is the stored
// record {"items": [...]}. Reached from the dialog as GachaDialog::RewardRate / CaseSaveData.
#pragma once

#include <vector>

#include "cards/catalogue/e_card_rarity.h"
#include "platform/json.h"

struct GachaRewardRate {
    ECardRarity rarity = ECardRarity::Rare;
    float percentage = 0.0f;

    GachaRewardRate Clone() const { return *this; }
    friend bool operator==(const GachaRewardRate&, const GachaRewardRate&) = default;
};
PLATFORM_JSON_RECORD(GachaRewardRate, rarity, percentage)

struct GachaCaseSaveData {
    std::vector<GachaRewardRate> items;
};
PLATFORM_JSON_RECORD(GachaCaseSaveData, items)
