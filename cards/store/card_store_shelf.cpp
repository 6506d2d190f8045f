/*
 * Works out what a shelf holds and what a purchase changes, purely from the arguments, and hands
 * back new values. Completion is judged by counting entries, so a bought list must hold each place
 * once; Book checks this before it adds. The list, row counter and theme that Book returns
 * describe the same collection and have to be stored together.
 */
#include "cards/store/card_store_shelf.h"

#include <algorithm>
#include <cctype>
#include <cstdio>


int32_t CardStoreShelf::GetPrice(int32_t rarity) {
    static constexpr int32_t kPrices[kRowCount] = {10, 25, 40, 65, 90, 120};
    // Row 3 costs 65; rows below 0 or above 5 give 0 instead of reading outside the table.
    return rarity >= 0 && rarity < kRowCount ? kPrices[rarity] : 0;
}

std::vector<ItemPackShopData> CardStoreShelf::GetItemPackShopList(int32_t rarity) {
    std::vector<ItemPackShopData> row(kItemsPerRow);
    for (int32_t i = 0; i < kItemsPerRow; ++i) {
        row[i].SetData(i == 0, i, static_cast<ECardRarity>(rarity), 1, GetPrice(rarity));
    }
    return row;
}

std::optional<ItemPackShopData> CardStoreShelf::FindBought(std::span<const ItemPackShopData> bought, int32_t rarity,
                                                           int32_t id) {
    for (const ItemPackShopData& item : bought) {
        if (static_cast<int32_t>(item.RarityCard()) == rarity && item.IDCard() == id) return item;
    }
    return std::nullopt;
}

bool CardStoreShelf::IsRowComplete(std::span<const ItemPackShopData> bought, int32_t rarity) {
    const auto count = std::count_if(bought.begin(), bought.end(), [rarity](const ItemPackShopData& item) {
        return static_cast<int32_t>(item.RarityCard()) == rarity;
    });
    return count > kItemsPerRow - 1;
}

bool CardStoreShelf::IsCollectionComplete(std::span<const ItemPackShopData> bought) {
    return static_cast<int32_t>(bought.size()) >= kItemsPerCollection;
}

CardStoreShelf::Booking CardStoreShelf::Book(std::vector<ItemPackShopData> bought, int32_t rowCounter, int32_t theme,
                                             const ItemPackShopData& item) {
    Booking booking;
    booking.rowCounter = rowCounter;
    booking.theme = theme;
    // An item is bought once: a second booking of the same place (a double tap, or a screen that
    // kept an old item object) would count towards a row that is not complete.
    const bool already = std::any_of(bought.begin(), bought.end(),
                                     [&item](const ItemPackShopData& b) { return b.SamePlace(item); });
    if (already) {
        // Copied first and moved second, since the move empties the local list.
        booking.bookedList = bought;
        booking.bought = std::move(bought);
        return booking;
    }
    booking.booked = true;
    bought.push_back(item);
    // Taken before the list can be cleared below, so the caller still gets all sixty entries of a
    // collection that has just been finished.
    booking.bookedList = bought;
    if (IsRowComplete(bought, static_cast<int32_t>(item.RarityCard()))) {
        booking.rowCompleted = true;
        // Goes up by one whichever row was completed: 2 becomes 3, while 5 stays 5.
        if (booking.rowCounter <= kMaxRowCounter - 1) booking.rowCounter += 1;
        // Tested only inside a completed row: with sixty distinct places, the sixtieth purchase
        // always fills its own row too.
        if (IsCollectionComplete(bought)) {
            booking.collectionCompleted = true;
            booking.rowCounter = 0;
            // Theme 0 moves to 1, and 1 stays at 1.
            booking.theme = std::clamp(theme + 1, 0, kMaxTheme);
            bought.clear();  // the new collection's list starts empty (the last one starts over)
        }
    }
    booking.bought = std::move(bought);
    return booking;
}

std::string CardStoreShelf::GetAnalyticsId(const ItemPackShopData* item, int32_t theme) {
    if (!item) return {};
    const auto name = Tolm::Utils::EnumUtils::GetName(item->RarityCard());
    char number[48];
    // Position 7 in theme 1 gives "_007_coll02". Two full-length negative numbers need 29 bytes
    // with the terminator, so 48 is enough.
    std::snprintf(number, sizeof number, "_%03d_coll%02d", item->IDCard(), theme + 1);
    // A rarity without a name is written as its number.
    std::string id = (name ? *name : std::to_string(static_cast<int32_t>(item->RarityCard()))) + number;
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return id;
}
