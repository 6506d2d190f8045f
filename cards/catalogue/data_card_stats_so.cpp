/*
 * Searches the withdrawn cards and merges a second catalogue's cards and portraits into this one.
 */
#include "cards/catalogue/data_card_stats_so.h"

bool DataCardStatsSO::IsCardRemoved(std::string_view ID, int32_t theme) const {
    for (const std::shared_ptr<CardDataSO>& card : DataCardRemoved) {
        if (card && card->ID == ID && card->themeCard == theme) return true;
    }
    return false;
}

void DataCardStatsSO::AddData() {
    if (!dataCardStatsSO || dataCardStatsSO.get() == this) return;
    const std::vector<std::shared_ptr<CardDataSO>> rows = dataCardStatsSO->DataStatsBase;
    DataStatsBase.insert(DataStatsBase.end(), rows.begin(), rows.end());
    // insert keeps existing keys, so this catalogue's emoji stays on a shared NameID. The cards
    // have no such check: a second call appends them again.
    Portraits.insert(dataCardStatsSO->Portraits.begin(), dataCardStatsSO->Portraits.end());
}
