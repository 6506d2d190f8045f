// ECardRarity: the six rarities of cards, packs, card-store rows and rewards, in rising order.
// The numbers are stored (card records, saved upgrades, pack slots), so they never change.
// ECardRarityExtension::ToNewNameString gives the short grade label shown by the shop; the value
// names come from Tolm::Utils::EnumUtils::GetName.
#pragma once

#include <cstdint>
#include <string>

#include "framework/utils/enum_utils.h"

enum class ECardRarity : int32_t {
    Common = 0,
    Rare = 1,
    Unique = 2,
    Epic = 3,
    Legendary = 4,
    Ultimate = 5,
};

// Number of rarities; valid values are 0 .. kCardRarityCount - 1.
inline constexpr int32_t kCardRarityCount = 6;

template <>
struct Tolm::Utils::EnumNames<ECardRarity> {
    static constexpr std::pair<ECardRarity, std::string_view> entries[] = {
        {ECardRarity::Common, "Common"}, {ECardRarity::Rare, "Rare"},           {ECardRarity::Unique, "Unique"},
        {ECardRarity::Epic, "Epic"},     {ECardRarity::Legendary, "Legendary"}, {ECardRarity::Ultimate, "Ultimate"}};
};

class ECardRarityExtension {
public:
    // Grade label: "N", "C", "R", "SR", "SSR", "UR" for Common..Ultimate; empty for any other value.
    static std::string ToNewNameString(ECardRarity rarity);
};
