// DataCardStatsSO: the card catalogue configuration asset: every card of every collection, and
// the withdrawn cards that the one-time clean-up removes from a player's stored lists.
// Filled from data/cards/ at start-up (CardConfigLoader); read-only after.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "cards/catalogue/card_data_so.h"

class DataCardStatsSO {
public:
    std::vector<std::shared_ptr<CardDataSO>> DataStatsBase;    // the catalogue, in table order
    std::vector<std::shared_ptr<CardDataSO>> DataCardRemoved;  // withdrawn cards: only ID and themeCard count
    int32_t ID = 1;                                            // a card id to inspect by hand; not read by the game
    std::shared_ptr<DataCardStatsSO> dataCardStatsSO;          // a second catalogue that AddData appends
    // The emoji of each card's portrait by NameID (catalogue.csv "Portrait"; CardPortraits draws it).
    std::unordered_map<std::string, char32_t> Portraits;

    // Whether a withdrawn card has this `ID` and `themeCard` equal to `theme`.
    bool IsCardRemoved(std::string_view ID, int32_t theme) const;

    // Appends every catalogue record of `dataCardStatsSO` (the same objects) when it is set.
    void AddData();
};
