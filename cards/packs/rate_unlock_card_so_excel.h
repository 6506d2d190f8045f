// RateUnlockCardSOExcel: the pack-content configuration asset: the scripted first packs, the VIP
// pack's four cards and the cards of the special box, the first shop purchase and the spin
// wheel's final reward. Filled from data/cards/ at start-up (CardConfigLoader); read-only after.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "cards/packs/info_card_unlock.h"
#include "cards/packs/rate_card_unlock_data.h"

class RateUnlockCardSOExcel {
public:
    std::vector<RateCardUnlockData> rateCardUnlockData;  // scripted packs, matched by `level`
    RateCardUnlockData cardUnlockVipPack;                // the VIP pack's four cards
    InfoCardUnlock cardUnlockSpecialBox;                 // the special box's card
    InfoCardUnlock cardFirstIAP;                         // the card of the first shop purchase
    InfoCardUnlock cardFinalRewardSpin;                  // the card after the spin track's last spin

    // Whether the decimal text of one of the VIP pack's four card ids equals `idCard`. The
    // special-box card does not count here.
    bool IsCardDuplicateVipPack(std::string_view idCard) const;

    // 1 for an index below 20, 2 for 20..39, 3 from 40 on.
    static int32_t GetThemeByIndex(int32_t index);

    // Empties the scripted packs.
    void ClearRateUnlockCard();
};
