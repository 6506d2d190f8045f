// CardStoreShelf: the rules of the card store's shelves, over values. Each collection has six
// rows (one per pack rarity) of ten items; position 0 of a row is its special (free) item. A row
// is complete with ten items bought, a collection with all sixty; completing a row unlocks the
// next, completing a collection moves the player to the next one (the last one starts over).
// CardDataManager keeps the bought lists and the row counter in stored settings and applies
// these rules.
//
//   std::vector<ItemPackShopData> row = CardStoreShelf::GetItemPackShopList(ECardRarity::Epic);
//   CardStoreShelf::Booking b = CardStoreShelf::Book(bought, rowCounter, theme, row[3]);
//   std::string id = CardStoreShelf::GetAnalyticsId(&row[3], theme);          // "epic_003_coll01"
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cards/catalogue/e_card_rarity.h"
#include "cards/store/item_pack_shop_data.h"

class CardStoreShelf {
public:
    static constexpr int32_t kItemsPerRow = 10;
    static constexpr int32_t kRowCount = 6;
    static constexpr int32_t kItemsPerCollection = kItemsPerRow * kRowCount;
    static constexpr int32_t kMaxRowCounter = 5;
    static constexpr int32_t kMaxTheme = 1;  // highest collection index

    // Gold price of an item of a row: 10, 25, 40, 65, 90, 120 for Common..Ultimate; 0 otherwise.
    static int32_t GetPrice(int32_t rarity);
    // Ten items of a row: position i gets (special = i == 0, i, rarity, star 1, GetPrice(rarity)).
    static std::vector<ItemPackShopData> GetItemPackShopList(int32_t rarity);

    // The first bought item at that row and position, or none.
    static std::optional<ItemPackShopData> FindBought(std::span<const ItemPackShopData> bought, int32_t rarity,
                                                      int32_t id);
    // More than nine bought items of that row.
    static bool IsRowComplete(std::span<const ItemPackShopData> bought, int32_t rarity);
    // Sixty or more bought items.
    static bool IsCollectionComplete(std::span<const ItemPackShopData> bought);

    // What booking one purchase does.
    struct Booking {
        bool booked = false;               // false: that place was already bought, nothing changes
        bool rowCompleted = false;         // the item completed its row
        bool collectionCompleted = false;  // ... and the collection
        std::vector<ItemPackShopData> bookedList;  // the bought list of the item's collection, with it
        std::vector<ItemPackShopData> bought;      // the bought list of the collection now current
        int32_t rowCounter = 0;            // completed rows of the collection now current
        int32_t theme = 0;                 // the collection index now current
    };
    // Books `item` into the current collection's `bought` list with `rowCounter` completed rows in
    // collection `theme`. A place bought before is not booked again.
    static Booking Book(std::vector<ItemPackShopData> bought, int32_t rowCounter, int32_t theme,
                        const ItemPackShopData& item);

    // "{rarity name}_{ID, three digits}_coll{theme + 1, two digits}" in lower case, e.g.
    // "epic_003_coll01"; empty when there is no item.
    static std::string GetAnalyticsId(const ItemPackShopData* item, int32_t theme);
};
