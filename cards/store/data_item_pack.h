// DataItemPack: the six rows of one card-store shelf set, each ten items in position order.
// CardDataManager::dataItemPack holds them; the store reads entry 0 for every collection.
#pragma once

#include <array>

#include "cards/store/item_pack_shop_data.h"

struct DataItemPack {
    using Row = std::array<ItemPackShopData, 10>;
    Row itemPackCommonsSO;
    Row itemPackRaresSO;
    Row itemPackUniquesSO;
    Row itemPackEpicsSO;
    Row itemPackLegendariesSO;
    Row itemPackUltimatesSO;
};
