// CardDataManager: the card store's shelves: the stored bought lists per collection, the row
// counter, and the booking of a purchase with the move to the next collection.
#include <string>

#include "cards/catalogue/card_data_manager.h"
#include "cards/store/card_store_shelf.h"
#include "cards/progress/data_manager.h"
#include "cards/internal/stored_record.h"
#include "framework/save/player_prefs_utils.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace {

using platform::Prefs;
using Wrapper = Tolm::Save::PlayerPrefsUtils::ListWrapper<ItemPackShopData>;

}  // namespace

// Each collection has its own stored list, the theme number being the key's suffix: theme 0 ends
// in "0", theme 1 in "1". Changing ThemeSelected therefore redirects every later read and write of
// the bought list.
std::string CardDataManager::BoughtListKey() const {
    return std::string(C_SaveListDataItemPacks) + std::to_string(Store().ThemeSelected());
}

void CardDataManager::LoadDataItemPackShop() {
    // Cleared first, so repeated calls still leave exactly one pack in the list.
    dataItemPack.clear();
    DataItemPack pack;
    // The position in this table is the rarity number passed to GetItemPackShopList, so the order
    // must stay from commons at 0 to ultimates at 5.
    DataItemPack::Row* rows[] = {&pack.itemPackCommonsSO, &pack.itemPackRaresSO,       &pack.itemPackUniquesSO,
                                 &pack.itemPackEpicsSO,   &pack.itemPackLegendariesSO, &pack.itemPackUltimatesSO};
    for (int32_t rarity = 0; rarity < CardStoreShelf::kRowCount; ++rarity) {
        const std::vector<ItemPackShopData> items = GetItemPackShopList(rarity);
        for (size_t i = 0; i < items.size(); ++i) (*rows[rarity])[i] = items[i];
    }
    dataItemPack.push_back(pack);
    platform::Log::Info("dataItemPack " + std::to_string(dataItemPack.size()));
}

std::vector<ItemPackShopData> CardDataManager::GetItemPackShopList(int32_t rarity) {
    return CardStoreShelf::GetItemPackShopList(rarity);
}

int32_t CardDataManager::GetPrice(int32_t rarity) { return CardStoreShelf::GetPrice(rarity); }

std::vector<ItemPackShopData> CardDataManager::GetListCardBoughtItemShop() const {
    auto record = cards_internal::ReadStoredList(BoughtListKey(), &Wrapper::list);
    return record ? std::move(record->list) : std::vector<ItemPackShopData>{};
}

// Only the store changes here; a caller that needs saveListDataItemPacks to match must set it as
// well, as AddCardBoughtItemShop does.
void CardDataManager::SaveListCardBoughtItemShop(const std::vector<ItemPackShopData>& list) const {
    Tolm::Save::PlayerPrefsUtils::SetList(BoughtListKey(), list);
}

std::optional<ItemPackShopData> CardDataManager::GetCardBoughtItemShop(int32_t rarity, int32_t id) const {
    return CardStoreShelf::FindBought(GetListCardBoughtItemShop(), rarity, id);
}

bool CardDataManager::CheckBuyAllCardECardRarity(int32_t rarity) const {
    return CardStoreShelf::IsRowComplete(GetListCardBoughtItemShop(), rarity);
}

bool CardDataManager::CheckBuyAllPackCard() const {
    return CardStoreShelf::IsCollectionComplete(GetListCardBoughtItemShop());
}

// The counter's key has no theme suffix, so one counter serves all collections; it reads 0 until
// first set.
int32_t CardDataManager::SaveCurrentPackCardUnlock() const { return Prefs::GetInt(C_SaveCurrentPackCardUnlock, 0); }

void CardDataManager::SetSaveCurrentPackCardUnlock(int32_t value) { Prefs::SetInt(C_SaveCurrentPackCardUnlock, value); }

// Book works out the whole outcome first, and the steps below apply as much of it as was reached:
// the item, then the row counter, then the next collection. A refused booking changes nothing.
void CardDataManager::AddCardBoughtItemShop(const ItemPackShopData& item) {
    DataManager& store = Store();
    CardStoreShelf::Booking booking =
        CardStoreShelf::Book(saveListDataItemPacks, SaveCurrentPackCardUnlock(), store.ThemeSelected(), item);
    if (!booking.booked) return;

    // The finished list stays stored under its own collection's key.
    SaveListCardBoughtItemShop(booking.bookedList);
    saveListDataItemPacks = booking.bookedList;
    if (!booking.rowCompleted) return;
    SetSaveCurrentPackCardUnlock(booking.rowCounter);
    if (!booking.collectionCompleted) return;

    // This must stand between the two saves, because BoughtListKey reads the selected theme.
    // Moving from theme 0 to 1, the finished list has gone under "0" and the new one goes under
    // "1"; set any earlier, the finished list would land under the wrong key.
    store.SetThemeSelected(booking.theme);
    // The callback, if set, sees the new theme already selected while saveListDataItemPacks still
    // holds the finished list.
    if (onShelfCollectionCompleted) onShelfCollectionCompleted();
    saveListDataItemPacks = booking.bought;
    SaveListCardBoughtItemShop(saveListDataItemPacks);  // under the key of the collection now current
    // Runs last because it reloads the shelf list from the store, under the key just written, and
    // refreshes currTheme_.
    Init();
}

std::string CardDataManager::GetItemAnalyticsId(const ItemPackShopData* item) const {
    return CardStoreShelf::GetAnalyticsId(item, Store().ThemeSelected());
}
