// Lookups of the configuration assets over small hand-made assets.
#include <gtest/gtest.h>

#include "cards/catalogue/data_card_stats_so.h"
#include "cards/catalogue/e_card_rarity.h"
#include "cards/packs/pack_card_data.h"
#include "cards/packs/rate_unlock_card_so_excel.h"

namespace {

// The same id under another collection number must not count as withdrawn, so both parts of the
// pair have to match.
TEST(CardConfigAssetsTest, WithdrawnCardsMatchIdAndCollection) {
    DataCardStatsSO asset;
    auto removed = std::make_shared<CardDataSO>();
    removed->ID = "12";
    removed->themeCard = 1;
    asset.DataCardRemoved.push_back(removed);
    EXPECT_TRUE(asset.IsCardRemoved("12", 1));
    EXPECT_FALSE(asset.IsCardRemoved("12", 2));
    EXPECT_FALSE(asset.IsCardRemoved("1", 1));
}

TEST(CardConfigAssetsTest, AddDataAppendsTheSecondCatalogueSharingItsRecords) {
    DataCardStatsSO asset;
    asset.DataStatsBase.push_back(std::make_shared<CardDataSO>());
    asset.dataCardStatsSO = std::make_shared<DataCardStatsSO>();
    auto extra = std::make_shared<CardDataSO>();
    asset.dataCardStatsSO->DataStatsBase.push_back(extra);
    asset.AddData();
    ASSERT_EQ(asset.DataStatsBase.size(), 2u);
    // Comparing shared pointers compares addresses, so an equal copy of the record would fail
    // here. Index 1 also shows that the asset's own card stays first.
    EXPECT_EQ(asset.DataStatsBase[1], extra);
}

TEST(CardConfigAssetsTest, VipPackCheckLooksAtTheFourVipCardsOnly) {
    RateUnlockCardSOExcel asset;
    // Fills the four slots with ids 40 to 43, so "43" is the last slot and 51 lies outside them.
    for (int i = 0; i < 4; ++i) asset.cardUnlockVipPack.infoCardUnlock[i].IDCard = 40 + i;
    asset.cardUnlockSpecialBox.IDCard = 51;
    EXPECT_TRUE(asset.IsCardDuplicateVipPack("43"));
    EXPECT_FALSE(asset.IsCardDuplicateVipPack("51"));
    // The match is on text: "043" has the value 43 but is not its decimal form.
    EXPECT_FALSE(asset.IsCardDuplicateVipPack("043"));
}

TEST(CardConfigAssetsTest, ThemeByIndexAndPackPrices) {
    // The pairs 19/20 and 39/40 sit on both sides of a theme boundary, where an off-by-one would
    // show.
    EXPECT_EQ(RateUnlockCardSOExcel::GetThemeByIndex(19), 1);
    EXPECT_EQ(RateUnlockCardSOExcel::GetThemeByIndex(20), 2);
    EXPECT_EQ(RateUnlockCardSOExcel::GetThemeByIndex(39), 2);
    EXPECT_EQ(RateUnlockCardSOExcel::GetThemeByIndex(40), 3);

    const int prices[] = {20, 50, 80, 150, 250, 500};
    for (int r = 0; r < 6; ++r) {
        const PackCardItem item = PackCardData::GetPackCardData(static_cast<ECardRarity>(r));
        EXPECT_EQ(item.Price, prices[r]);
        EXPECT_EQ(item.Quantity, 1);
    }
    // 6 is one past the last rarity. It gives a pack with price and quantity 0, and below an empty
    // name, instead of failing.
    const PackCardItem none = PackCardData::GetPackCardData(static_cast<ECardRarity>(6));
    EXPECT_EQ(none.Price, 0);
    EXPECT_EQ(none.Quantity, 0);
    EXPECT_EQ(ECardRarityExtension::ToNewNameString(ECardRarity::Legendary), "SSR");
    EXPECT_EQ(ECardRarityExtension::ToNewNameString(static_cast<ECardRarity>(6)), "");
}

}  // namespace
