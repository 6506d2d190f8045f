/*
 * Bounds-checked table lookup: the rarity's numeric value is the index, so row order must follow
 * ECardRarity.
 */
#include "cards/packs/pack_card_data.h"

PackCardItem PackCardData::GetPackCardData(ECardRarity rarity) {
    static constexpr PackCardItem kTable[] = {{20, 1}, {50, 1}, {80, 1}, {150, 1}, {250, 1}, {500, 1}};
    const int32_t index = static_cast<int32_t>(rarity);
    return index >= 0 && index < 6 ? kTable[index] : PackCardItem{};
}
