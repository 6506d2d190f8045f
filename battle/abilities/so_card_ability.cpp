/*
 * Answers lookups in the ability asset. The two record lookups scan in order and return copies,
 * while the timeline lookup indexes by class and returns a pointer into the asset.
 */
#include "battle/abilities/so_card_ability.h"

CardAbility SO_CardAbility::GetCardAbility(std::string_view id, int32_t classCard) const {
    for (const CardAbility& entry : CardAbilities) {
        if (entry.ID == id && entry.Class == classCard) return entry;
    }
    return CardAbility{};
}

VFXUltimate SO_CardAbility::GetVFXUltimate(int32_t classCard) const {
    for (const VFXUltimate& entry : vFXUltimates) {
        if (static_cast<int32_t>(entry.ECardClass) == classCard) return entry;
    }
    return VFXUltimate{};
}

const std::string* SO_CardAbility::GetShowCardAction(int32_t classCard, int32_t index) const {
    // The sign is tested first because the cast would turn a negative class into a huge number.
    if (classCard < 0 || static_cast<size_t>(classCard) >= showCardActions.size()) return nullptr;
    const std::vector<std::string>& list = showCardActions[static_cast<size_t>(classCard)].showCardActions;
    // An index past the list would read outside it; the card then attacks without a timeline.
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    // Points into the asset's own list, so it lasts only while that list is unchanged.
    return &list[static_cast<size_t>(index)];
}
