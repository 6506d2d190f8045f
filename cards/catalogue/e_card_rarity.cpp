/*
 * Picks a rarity's label by table index, bounds-checked because the enum can hold any stored
 * number.
 */
#include "cards/catalogue/e_card_rarity.h"

std::string ECardRarityExtension::ToNewNameString(ECardRarity rarity) {
    static const char* const kLabels[] = {"N", "C", "R", "SR", "SSR", "UR"};
    const int32_t index = static_cast<int32_t>(rarity);
    return index >= 0 && index < kCardRarityCount ? kLabels[index] : "";
}
