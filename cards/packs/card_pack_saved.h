// CardPackSaved: one card pack rolled in advance (by a reward grant), held in memory only until
// the pack opening shows it: its four cards in the order they are shown, the ids of the cards
// that were already owned when it was rolled, and the pack's rarity. A new record has two empty
// lists.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cards/catalogue/card_data_so.h"
#include "cards/catalogue/e_card_rarity.h"

struct CardPackSaved {
    std::vector<std::shared_ptr<CardDataSO>> CardList;  // the pack's cards, in showing order
    std::vector<std::string> CardIdDupList;             // ids of the cards already owned when rolled
    ECardRarity RarityPack = ECardRarity::Common;
};
