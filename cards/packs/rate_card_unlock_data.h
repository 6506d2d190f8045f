// RateCardUnlockData: one scripted pack (a row of the pack-content asset), answered for the pack
// index `level`, with its four cards in the order they are shown.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "cards/packs/info_card_unlock.h"

struct RateCardUnlockData {
    int32_t theme = 0;   // collection index
    int32_t level = 0;   // the pack index this row answers
    std::string note;    // label for people editing the table
    std::array<InfoCardUnlock, 4> infoCardUnlock;
};
