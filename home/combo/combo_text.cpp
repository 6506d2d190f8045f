/*
 * Builds the one-sentence offer text of a combo from its two lots, choosing singular or plural for
 * each lot separately.
 */
#include "home/combo/combo_text.h"

#include "framework/utils/enum_utils.h"

namespace _Games::KorScripts::Combo::ComboText {

std::string PackWord(int32_t count) { return count > 1 ? "packs" : "pack"; }

// The rarity's name as every other screen writes it (Common .. Ultimate), not its grade letters.
std::string RarityWord(ECardRarity rarity) { return std::string(Tolm::Utils::EnumUtils::GetName(rarity).value_or("")); }

// Lot 0 is what the player buys and lot 1 what comes free, so their order decides the meaning.
// Counts of 5 and 1 give "packs" for the first and "pack" for the second.
std::string Description(const ComboItem& combo) {
    if (combo.cardComboConfig.size() < 2) return {};
    const CardComboConfig& lot = combo.cardComboConfig[0];
    const CardComboConfig& bonus = combo.cardComboConfig[1];
    return "Buy <color=#E8E444>" + std::to_string(lot.quantities) + "</color> " +
           RarityWord(lot.rarity) + " " + PackWord(lot.quantities) +
           ", get <color=#E8E444>" + std::to_string(bonus.quantities) + "</color>" + " free " +
           RarityWord(bonus.rarity) + " " + PackWord(bonus.quantities);
}

}  // namespace _Games::KorScripts::Combo::ComboText
