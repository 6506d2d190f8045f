/*
 * Checks the store's shelf rules as plain functions over a list of bought items, with no scene or
 * dialog. A row holds ten places and a collection six rows, so the sixtieth item finishes a
 * collection. Booking takes the list, the row counter, the collection index and the new item, and
 * returns the new state for the caller to keep. The tests build those lists with two small helpers
 * and look at the edges: the last place of a row, the last row, the last collection and a repeated
 * place.
 */
#include "cards/store/card_store_shelf.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Place 0 is marked special here, just as the real row list does it.
ItemPackShopData Item(int rarity, int id) {
    ItemPackShopData item;
    item.SetData(id == 0, id, static_cast<ECardRarity>(rarity), 1, CardStoreShelf::GetPrice(rarity));
    return item;
}

// Every item of rows 0..rows-1, row by row.
std::vector<ItemPackShopData> Rows(int rows) {
    std::vector<ItemPackShopData> bought;
    for (int r = 0; r < rows; ++r)
        for (int i = 0; i < 10; ++i) bought.push_back(Item(r, i));
    return bought;
}

TEST(CardStoreShelfTest, RowListHasTenItemsWithTheRowPriceAndOnlyTheFirstSpecial) {
    const std::vector<ItemPackShopData> row = CardStoreShelf::GetItemPackShopList(3);
    ASSERT_EQ(row.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(row[i].IDCard(), i);
        EXPECT_EQ(row[i].RarityCard(), ECardRarity::Epic);
        EXPECT_EQ(row[i].NumberStar(), 1);
        EXPECT_EQ(row[i].Price(), 65);
        EXPECT_EQ(row[i].IsSpecial(), i == 0);
    }
    const int prices[] = {10, 25, 40, 65, 90, 120};
    for (int r = 0; r < 6; ++r) EXPECT_EQ(CardStoreShelf::GetPrice(r), prices[r]);
    // Rows outside 0 to 5 have a price of 0 instead of failing.
    EXPECT_EQ(CardStoreShelf::GetPrice(6), 0);
    EXPECT_EQ(CardStoreShelf::GetPrice(-1), 0);
}

TEST(CardStoreShelfTest, StoredItemKeepsItsFourFieldsAndLosesThePrice) {
    const ItemPackShopData item = Item(4, 7);
    const std::string text = platform::ToJsonText(item);
    EXPECT_EQ(text, R"({"ID":7,"rarityCard":4,"numberStar":1,"isSpecial":false})");
    platform::Result<ItemPackShopData> back = platform::FromJsonText<ItemPackShopData>(text);
    ASSERT_TRUE(back);
    // Place means row and position, so the items match although the price was lost on the way.
    EXPECT_TRUE(back->SamePlace(item));
    EXPECT_EQ(back->Price(), 0);
}

TEST(CardStoreShelfTest, TenthItemOfARowCompletesItAndRaisesTheCounterUpToFive) {
    // No full rows to begin with: the nine items added next leave only place 9 missing.
    std::vector<ItemPackShopData> bought = Rows(0);
    for (int i = 0; i < 9; ++i) bought.push_back(Item(0, i));
    CardStoreShelf::Booking b = CardStoreShelf::Book(bought, 0, 0, Item(0, 9));
    EXPECT_TRUE(b.booked);
    EXPECT_TRUE(b.rowCompleted);
    EXPECT_FALSE(b.collectionCompleted);
    EXPECT_EQ(b.rowCounter, 1);
    EXPECT_EQ(b.bought.size(), 10u);
    EXPECT_TRUE(CardStoreShelf::IsRowComplete(b.bought, 0));
    EXPECT_FALSE(CardStoreShelf::IsRowComplete(b.bought, 1));

    // A counter already at 5 stays there.
    std::vector<ItemPackShopData> five = Rows(5);
    // 50 items of five full rows and 8 of the sixth; booking place 8 makes 59, one short of the
    // row and of the collection.
    for (int i = 0; i < 8; ++i) five.push_back(Item(5, i));
    b = CardStoreShelf::Book(five, 5, 0, Item(5, 8));
    EXPECT_FALSE(b.rowCompleted);
    EXPECT_EQ(b.rowCounter, 5);
}

TEST(CardStoreShelfTest, SixtiethItemMovesToTheNextCollectionAndTheLastStartsOver) {
    std::vector<ItemPackShopData> bought = Rows(6);
    const ItemPackShopData last = bought.back();
    // Takes the sixtieth item off, to be booked again as the one that completes everything.
    bought.pop_back();
    struct Case {
        // Indexes count from 0 and the second collection is the last, so 1 stays 1 and its shelf
        // begins again.
        int theme, nextTheme;
    } const cases[] = {{0, 1}, {1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theme);
        const CardStoreShelf::Booking b = CardStoreShelf::Book(bought, 5, c.theme, last);
        EXPECT_TRUE(b.collectionCompleted);
        EXPECT_EQ(b.rowCounter, 0);
        EXPECT_EQ(b.theme, c.nextTheme);
        EXPECT_EQ(b.bookedList.size(), 60u);  // what stays stored for the finished collection
        // The working list starts empty for the next collection, while the full list is handed
        // back separately.
        EXPECT_TRUE(b.bought.empty());
    }
}

TEST(CardStoreShelfTest, APlaceBoughtBeforeIsNotBookedAgain) {
    std::vector<ItemPackShopData> bought;
    for (int i = 0; i < 9; ++i) bought.push_back(Item(0, i));
    // Nine distinct items and a repeat must not complete the row.
    const CardStoreShelf::Booking b = CardStoreShelf::Book(bought, 0, 0, Item(0, 3));
    // Counting entries without looking for repeats would reach ten here and open the next row too
    // early.
    EXPECT_FALSE(b.booked);
    EXPECT_FALSE(b.rowCompleted);
    EXPECT_EQ(b.bought.size(), 9u);
    EXPECT_EQ(b.rowCounter, 0);
}

TEST(CardStoreShelfTest, FindBoughtMatchesRowAndPosition) {
    // The same position in two rows, so a search by position alone would return the wrong item.
    const std::vector<ItemPackShopData> bought = {Item(1, 4), Item(2, 4)};
    ASSERT_TRUE(CardStoreShelf::FindBought(bought, 2, 4));
    EXPECT_EQ(CardStoreShelf::FindBought(bought, 2, 4)->RarityCard(), ECardRarity::Unique);
    EXPECT_FALSE(CardStoreShelf::FindBought(bought, 3, 4));
    EXPECT_FALSE(CardStoreShelf::FindBought(bought, 1, 5));
    EXPECT_FALSE(CardStoreShelf::IsCollectionComplete(Rows(5)));
    EXPECT_TRUE(CardStoreShelf::IsCollectionComplete(Rows(6)));
}

TEST(CardStoreShelfTest, AnalyticsIdNamesRowPositionAndCollection) {
    const ItemPackShopData epic3 = Item(3, 3), common0 = Item(0, 0), ultimate9 = Item(5, 9);
    // The collection index counts from 0 but its number in the id from 1.
    EXPECT_EQ(CardStoreShelf::GetAnalyticsId(&epic3, 0), "epic_003_coll01");
    EXPECT_EQ(CardStoreShelf::GetAnalyticsId(&common0, 1), "common_000_coll02");
    EXPECT_EQ(CardStoreShelf::GetAnalyticsId(&ultimate9, 1), "ultimate_009_coll02");
    EXPECT_EQ(CardStoreShelf::GetAnalyticsId(nullptr, 0), "");
}

}  // namespace
