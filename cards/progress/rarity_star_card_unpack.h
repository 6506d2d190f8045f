// RarityStarCardUnpack: one saved upgrade, the final rarity and star of one card id. Reached as
// CardDataManager::RarityStarCardUnpack; stored as {"id","rarity","star"} in the upgrade list.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "platform/json.h"

struct RarityStarCardUnpack {
    RarityStarCardUnpack() = default;
    RarityStarCardUnpack(std::string id, int32_t rarity, int32_t star)
        : id(std::move(id)), rarity(rarity), star(star) {}

    std::string id;      // CardDataSO::ID of the card
    int32_t rarity = 0;  // final rarity of that id
    int32_t star = 0;    // final star of that id
};
PLATFORM_JSON_RECORD(RarityStarCardUnpack, id, rarity, star)

// The first entry whose id equals `id` (ordinal text equality), or nullptr.
const RarityStarCardUnpack* FindRarityStarCardUnpack(std::span<const RarityStarCardUnpack> upgrades,
                                                     std::string_view id);
