// Card-store shelves through the card service: stored bought lists, the row counter and the move
// to the next collection.
#include <gtest/gtest.h>

#include "platform/capturing_log_sink.h"

#include "cards/card_service_fixture.h"
#include "cards/store/card_store_shelf.h"

namespace {

using platform::Prefs;

// Buys shelf items through the service and checks what follows: the bought list stored per
// collection, the counter of finished rows and the move to the next collection. The number at the
// end of the "C_SaveListDataItemPacks" key is the selected collection, so changing the selection
// changes which list is read. Six rows of ten make a collection, and the sixtieth purchase
// triggers the move.
class CardShelfTest : public CardServiceFixture {
protected:
    // Buys rows 0 to rows-1 in order, ten items each, except that the last one stops at
    // lastRowItems: (6, 9) buys 59 items and leaves one to go. Items are indexed unchecked, so
    // lastRowItems must not exceed the row's length.
    void BuyAll(CardDataManager& cards, int rows, int lastRowItems = 10) {
        for (int r = 0; r < rows; ++r) {
            const auto row = CardStoreShelf::GetItemPackShopList(r);
            const int items = r == rows - 1 ? lastRowItems : 10;
            for (int i = 0; i < items; ++i) cards.AddCardBoughtItemShop(row[static_cast<size_t>(i)]);
        }
    }
};

TEST_F(CardShelfTest, PurchasesAreStoredPerCollectionInTheFrameworkListForm) {
    CardDataManager& cards = Start();
    const auto row = CardStoreShelf::GetItemPackShopList(0);
    cards.AddCardBoughtItemShop(row[1]);
    cards.AddCardBoughtItemShop(row[1]);  // the same place again is ignored
    EXPECT_EQ(Prefs::GetString("C_SaveListDataItemPacks0"),
              R"({"list":[{"ID":1,"rarityCard":0,"numberStar":1,"isSpecial":false}]})");
    ASSERT_TRUE(cards.GetCardBoughtItemShop(0, 1));
    EXPECT_EQ(cards.GetCardBoughtItemShop(0, 1)->Price(), 0);  // the price is not stored
    EXPECT_FALSE(cards.GetCardBoughtItemShop(0, 2));
    EXPECT_EQ(Start().saveListDataItemPacks.size(), 1u);
}

TEST_F(CardShelfTest, TheTenthItemOfARowRaisesTheCounter) {
    CardDataManager& cards = Start();
    // Nine of ten is the edge: the row is not finished and the counter stays at 0 until item 9 is
    // added below.
    BuyAll(cards, 1, 9);
    EXPECT_EQ(cards.SaveCurrentPackCardUnlock(), 0);
    EXPECT_FALSE(cards.CheckBuyAllCardECardRarity(0));
    cards.AddCardBoughtItemShop(CardStoreShelf::GetItemPackShopList(0)[9]);
    EXPECT_TRUE(cards.CheckBuyAllCardECardRarity(0));
    EXPECT_EQ(cards.SaveCurrentPackCardUnlock(), 1);
    // The default of -1 would show a counter that was never stored.
    EXPECT_EQ(Prefs::GetInt("SaveCurrentPackCardUnlock", -1), 1);
}

TEST_F(CardShelfTest, CompletingTheFirstCollectionMovesToTheSecondAndKeepsTheFinishedList) {
    CardDataManager& cards = Start();
    int told = 0;
    // Set before any purchase, as the call comes from within the purchase that completes the
    // collection.
    cards.onShelfCollectionCompleted = [&] { ++told; };
    BuyAll(cards, 6, 9);
    // Rows 0 to 4 are full and row 5 lacks one item, hence 5.
    EXPECT_EQ(cards.SaveCurrentPackCardUnlock(), 5);
    cards.AddCardBoughtItemShop(CardStoreShelf::GetItemPackShopList(5)[9]);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(cards.SaveCurrentPackCardUnlock(), 0);
    EXPECT_EQ(data_->ThemeSelected(), 1);
    EXPECT_EQ(cards.currTheme(), 1);  // Init ran again
    EXPECT_TRUE(cards.saveListDataItemPacks.empty());
    EXPECT_TRUE(cards.GetListCardBoughtItemShop().empty());
    // Selecting collection 0 again, without a restart, brings its list back: 6 rows of 10 are
    // still stored.
    data_->SetThemeSelected(0);
    EXPECT_EQ(cards.GetListCardBoughtItemShop().size(), 60u);
}

TEST_F(CardShelfTest, CompletingTheLastCollectionStartsItsShelvesOver) {
    // Set before Start() so that the service loads with the last collection selected.
    Prefs::SetInt("ThemeSelected", 1);
    CardDataManager& cards = Start();
    BuyAll(cards, 6);
    EXPECT_EQ(data_->ThemeSelected(), 1);
    // There is no further collection, so the selection stays at 1 and its list is stored empty,
    // which makes every shelf item available again.
    EXPECT_EQ(Prefs::GetString("C_SaveListDataItemPacks1"), R"({"list":[]})");
    EXPECT_EQ(cards.SaveCurrentPackCardUnlock(), 0);
    EXPECT_FALSE(cards.CheckBuyAllPackCard());
}

TEST_F(CardShelfTest, AnUnreadableBoughtListIsKeptAsideAndReadsEmpty) {
    Prefs::SetString("C_SaveListDataItemPacks0", "{\"list\":[{\"ID\":\"x\"}]}");
    platform::CapturingLogSink log;
    CardDataManager& cards = Start();
    EXPECT_TRUE(cards.saveListDataItemPacks.empty());
    EXPECT_EQ(Prefs::GetString("C_SaveListDataItemPacks0_unreadable"), "{\"list\":[{\"ID\":\"x\"}]}");
    // Said once: the shelf reads its list on every use, and those reads find an empty list.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(cards.GetListCardBoughtItemShop().empty());
        EXPECT_FALSE(cards.CheckBuyAllPackCard());
    }
    // One error for the start and the six reads after it. That works because the damaged text is
    // replaced by an empty list at once; the card collection instead keeps its damaged text until
    // something is saved.
    EXPECT_EQ(log.Messages(platform::LogLevel::Error).size(), 1u);
    EXPECT_EQ(Prefs::GetString("C_SaveListDataItemPacks0"), R"({"list":[]})");
    EXPECT_FALSE(Prefs::HasKey("C_SaveListDataItemPacks0_unreadable_2"));
}

TEST_F(CardShelfTest, BoughtItemsOfAnUnknownRowOrStarAreDropped) {
    // Item 2 fails on row 9 and item 3 on star 7 alone, since its row 1 is valid, so each check is
    // exercised separately.
    Prefs::SetString("C_SaveListDataItemPacks0",
                     R"({"list":[{"ID":1,"rarityCard":0,"numberStar":1,"isSpecial":false},)"
                     R"({"ID":2,"rarityCard":9,"numberStar":1,"isSpecial":false},)"
                     R"({"ID":3,"rarityCard":1,"numberStar":7,"isSpecial":false}]})");
    platform::CapturingLogSink log;
    CardDataManager& cards = Start();
    const std::vector<ItemPackShopData> bought = cards.GetListCardBoughtItemShop();
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].IDCard(), 1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "dropped 2 item(s) out of range"));
}

TEST_F(CardShelfTest, EditorCommandBuildsOneLayoutOfSixRows) {
    CardDataManager& cards = Start();
    cards.LoadDataItemPackShop();
    ASSERT_EQ(cards.dataItemPack.size(), 1u);
    EXPECT_EQ(cards.dataItemPack[0].itemPackEpicsSO[3].Price(), 65);
    EXPECT_TRUE(cards.dataItemPack[0].itemPackUltimatesSO[0].IsSpecial());
    // The id is built from the row's name, the item number padded to three digits and the
    // collection counted from 1, so item 3 of the first layout's Epic row gives "epic_003_coll01".
    EXPECT_EQ(cards.GetItemAnalyticsId(&cards.dataItemPack[0].itemPackEpicsSO[3]), "epic_003_coll01");
}

}  // namespace
