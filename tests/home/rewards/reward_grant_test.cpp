// Granting a bundle at once (SaveDataRewards): balances, rolled packs, the VIP pack, the special
// box and the subscription packs with their VIP card.
#include "home/rewards/reward_grant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cards/progress/res_data.h"
#include "home/reward_fixture.h"

namespace {

using T = RewardType;

// Calls SaveDataRewards directly, without popup or queue, and checks its three outputs: the
// changed balances and collection, the returned list of rolled packs, and the special card id
// written to the string argument. Expected card ids are read from the unlock tables the fixture
// loaded, so the tests follow the configuration. Calls within a test build on each other, as owned
// cards and the subscription counters carry over.
class RewardGrantTest : public RewardFixture {
protected:
    std::string VipCard(int index) const {
        // The table holds numeric ids while saved cards carry text, hence the conversion before
        // comparing.
        return std::to_string(cards->rateUnlockCardSoExcel->cardUnlockVipPack.infoCardUnlock[index].IDCard);
    }
    static int CountOf(const CardPackSaved& pack, const std::string& id) {
        return static_cast<int>(std::ranges::count_if(pack.CardList, [&](const auto& card) { return card->ID == id; }));
    }
};

TEST_F(RewardGrantTest, BalancesMoveButNeverBelowZeroAndRemoveAdSwitchesTheKitFlag) {
    ResData::SetGem(10);
    std::string special;
    EXPECT_TRUE(GlobalManager::SaveDataRewards({{T::Gem, -30}, {T::Gold, 7}, {T::RemoveAd, 1}}, special).empty());
    // 10 - 30 would be -20, and the balance stops at 0.
    EXPECT_EQ(ResData::Gem(), 0);
    // The fixture starts with 10 gold, so 10 + 7 = 17.
    EXPECT_EQ(ResData::Gold(), 17);
    EXPECT_TRUE(DataSdkManager::IsRemoveAd());
    EXPECT_EQ(special, "");
}

TEST_F(RewardGrantTest, PacksAreRolledInBundleOrderAndOwnedCardsAreListedAsDuplicates) {
    std::string special;
    const auto packs = GlobalManager::SaveDataRewards({{T::PackUnique, 2}, {T::Gem, 5}, {T::PackCommon, 1}}, special);
    // PackUnique with amount 2 becomes two entries, the gems add none and PackCommon adds one:
    // three in all.
    ASSERT_EQ(packs.size(), 3u);
    EXPECT_EQ(packs[0].RarityPack, ECardRarity::Unique);
    EXPECT_EQ(packs[1].RarityPack, ECardRarity::Unique);
    EXPECT_EQ(packs[2].RarityPack, ECardRarity::Common);
    for (const CardPackSaved& pack : packs) {
        EXPECT_EQ(pack.CardList.size(), 4u);
        // The cards are already unlocked when the call returns, before any opening is shown.
        for (const auto& card : pack.CardList) EXPECT_TRUE(cards->CheckCardUnlock(card->ID));
    }
    // Rolling the same VIP pack twice: the second time all four are duplicates.
    const auto first = GlobalManager::SaveDataRewards({{T::CardVipPack, 2}}, special);
    ASSERT_EQ(first.size(), 1u);  // the amount is ignored
    EXPECT_EQ(first[0].RarityPack, ECardRarity::Legendary);
    EXPECT_EQ(CountOf(first[0], VipCard(0)), 1);
    const auto second = GlobalManager::SaveDataRewards({{T::CardVipPack, 1}}, special);
    EXPECT_EQ(second[0].CardIdDupList.size(), 4u);
}

TEST_F(RewardGrantTest, SpecialBoxCardJoinsTheCollectionAndIsTheSpecialCard) {
    std::string special;
    // An amount of 3 still yields a single special card, and neither reward adds a pack to the
    // returned list.
    EXPECT_TRUE(GlobalManager::SaveDataRewards({{T::CardBoxSpecial, 3}, {T::CardSpin, 1}}, special).empty());
    const std::string id = std::to_string(cards->rateUnlockCardSoExcel->cardUnlockSpecialBox.IDCard);
    EXPECT_EQ(special, id);
    EXPECT_TRUE(cards->CheckCardUnlock(id));
}

TEST_F(RewardGrantTest, SubscriptionPacksCarryTheNextVipCardOnlyAtTheirCounts) {
    std::string special;
    // Counter 0: the first pack holds VIP card 0 in one slot; counter 1: the second pack none.
    const auto packs = GlobalManager::SaveDataRewards({{T::PackSub, 2}}, special);
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_EQ(packs[0].RarityPack, ECardRarity::Epic);
    EXPECT_EQ(packs[0].CardList.size(), 4u);
    // At least one, because another slot may hold the same card too.
    EXPECT_GE(CountOf(packs[0], VipCard(0)), 1);
    EXPECT_EQ(CountOf(packs[1], VipCard(1)), 0);
    EXPECT_EQ(ResData::SubscriptionNumPackOpened(), 2);
    // Two packs were opened but only one carried a VIP card, so the card index moves by 1 while
    // the pack counter moves by 2.
    EXPECT_EQ(ResData::SubscriptionCardIndex(), 1);
    // Counter 2: the next VIP card.
    const auto third = GlobalManager::SaveDataRewards({{T::PackSub, 1}}, special);
    EXPECT_GE(CountOf(third[0], VipCard(1)), 1);
    EXPECT_EQ(ResData::SubscriptionCardIndex(), 2);
}

}  // namespace
