// ComboText: the words of a daily combo: its description ("Buy 5 Rare packs, get 1 free Epic pack")
// with the counts picked out in colour, as the shop tile and the popup show it.
#pragma once

#include <string>

#include "home/combo/combo_item.h"

namespace _Games::KorScripts::Combo::ComboText {

// "pack" or "packs" by count.
std::string PackWord(int32_t count);
// "Common" .. "Ultimate"; empty outside them.
std::string RarityWord(ECardRarity rarity);
// The description of a combo of two lots; empty for a combo with fewer lots.
std::string Description(const ComboItem& combo);

}  // namespace _Games::KorScripts::Combo::ComboText
