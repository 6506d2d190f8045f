/*
 * Small queries over the pack tables; only the clear changes them, and it leaves the VIP pack and
 * single cards alone.
 */
#include "cards/packs/rate_unlock_card_so_excel.h"

#include <string>

bool RateUnlockCardSOExcel::IsCardDuplicateVipPack(std::string_view idCard) const {
    for (const InfoCardUnlock& slot : cardUnlockVipPack.infoCardUnlock) {
        // Text comparison, so an id with leading zeros does not match.
        if (std::to_string(slot.IDCard) == idCard) return true;
    }
    return false;
}

int32_t RateUnlockCardSOExcel::GetThemeByIndex(int32_t index) {
    if (index < 20) return 1;
    if (index < 40) return 2;
    return 3;
}

void RateUnlockCardSOExcel::ClearRateUnlockCard() {
    rateCardUnlockData.clear();
}
