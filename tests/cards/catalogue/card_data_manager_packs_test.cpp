// Pack contents through the card service: scripted first packs, random packs, replacement of
// reserved cards, recording of results and duplicate gems.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "cards/card_service_fixture.h"
#include "platform/capturing_log_sink.h"

namespace {

using platform::Prefs;

InfoCardUnlock Slot(int i, int id, int star, int rarity) { return InfoCardUnlock{"Card " + std::to_string(i), id, star, rarity}; }

class CardPacksTest : public CardServiceFixture {
protected:
    void SetUp() override {
        for (int r = 0; r < 6; ++r) AddCatalogue(std::to_string(r + 1), r);  // ids 1..6, one per rarity
        AddCatalogue("45", 4);                                                 // the VIP-pack card
        packs_->cardUnlockVipPack.infoCardUnlock = {Slot(0, 45, 4, 4), Slot(1, 46, 5, 4), Slot(2, 47, 5, 4),
                                                    Slot(3, 48, 5, 4)};
        packs_->cardUnlockSpecialBox = Slot(0, 50, 5, 5);
        RateCardUnlockData row;
        row.level = 13;
        row.infoCardUnlock = {Slot(0, 1, 5, 4), Slot(1, 2, 3, 2), Slot(2, 45, 2, 3), Slot(3, 404, 1, 1)};
        packs_->rateCardUnlockData.push_back(row);
    }
};

TEST_F(CardPacksTest, StoreCountDecidesBetweenTheScriptedRowAndARandomPack) {
    CardDataManager& cards = Start();
    struct Case {
        int count;
        bool scripted;
    } const cases[] = {{10, true}, {11, false}, {20, true}, {21, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        data_->SetCountCardBought(c.count);
        const CardDataManager::PackSlots slots = cards.GetRateCardUnlockData(1, 13);
        for (size_t i = 0; i < 4; ++i) {
            ASSERT_TRUE(slots[i]);
            EXPECT_EQ(slots[i]->IDPack, "Card " + std::to_string(i));
        }
        // The scripted row gives card 1 five stars; a random card has its own single star.
        EXPECT_EQ(slots[0]->numStar == 5, c.scripted);
    }
    data_->SetCountCardBought(3);
    for (const auto& slot : cards.GetRateCardUnlockData(1, 99)) EXPECT_FALSE(slot);  // no row for the level
    EXPECT_FALSE(cards.GetCardUnlockSOByIndex(0, 1, 99));
}

TEST_F(CardPacksTest, RandomPackSlotsCarryTheDrawnCardsFinalValues) {
    CardDataManager& cards = Start();
    cards.SaveRarityStarCardUnpack({"2", 1, 4});
    for (int pack = 0; pack < 6; ++pack) {
        for (const auto& slot : cards.GetRateUnpackCardWithRarity(pack)) {
            ASSERT_TRUE(slot);
            auto card = cards.GetCardDataByID(std::to_string(slot->IDCard));
            ASSERT_TRUE(card);
            EXPECT_EQ(slot->rarity, card->GetRarityFinal());
            EXPECT_EQ(slot->numStar, card->GetStarFinal());
        }
    }
}

TEST_F(CardPacksTest, ScriptedSlotsAreSavedAsUpgradesAndReservedCardsReplaced) {
    CardDataManager& cards = Start();
    data_->SetCountCardBought(1);
    auto owned = MakeCard("3", 2);
    ASSERT_TRUE(cards.AddCardUnlock(owned));

    std::optional<CardResult> first = cards.GetCardUnlockSOByIndex(0, 1, 13);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->BaseData->ID, "1");
    EXPECT_EQ(first->Star, 5);
    EXPECT_EQ(first->Rarity, ECardRarity::Legendary);
    EXPECT_EQ(first->BaseData->GetRarityFinal(), 4);  // card 1 is now Legendary everywhere

    // Slot 2 names the VIP card (Epic, two stars): an ordinary Epic card of the catalogue takes
    // its place, and the owned card keeps its own rarity and star.
    std::optional<CardResult> vip = cards.GetCardUnlockSOByIndex(2, 1, 13);
    ASSERT_TRUE(vip);
    EXPECT_EQ(vip->BaseData->ID, "4");
    EXPECT_EQ(vip->Rarity, ECardRarity::Epic);
    EXPECT_EQ(vip->BaseData->GetStarFinal(), 2);
    EXPECT_EQ(owned->GetRarityFinal(), 2);
    EXPECT_EQ(owned->GetStarFinal(), 1);

    // Opening the same result again saves nothing more.
    const int saves = Settings().SaveCount();
    ASSERT_TRUE(cards.GetCardUnlockSOByIndex(0, 1, 13));
    EXPECT_EQ(Settings().SaveCount(), saves);
    EXPECT_EQ(cards.rarityStarCardUnpacks.size(), 2u);

    EXPECT_FALSE(cards.GetCardUnlockSOByIndex(-1, 1, 13));
    EXPECT_FALSE(cards.GetCardUnlockSOByIndex(4, 1, 13));
}

// A scripted slot naming an owned card raises its rarity or star and saves that as the upgrade
// (the shipped rows give cards 1 and 5 one star early and two stars later), but never lowers
// either: such a slot shows the card as it is, a duplicate, and saves nothing.
TEST_F(CardPacksTest, AScriptedSlotRaisesAnOwnedCardButNeverLowersIt) {
    struct Case {
        const char* label;
        std::optional<RarityStarCardUnpack> upgrade;  // what the player holds of card 2 (Rare, 1 star, without one)
        ECardRarity shownRarity;
        int32_t shownStar;
        bool saved;
    };
    const Case cases[] = {
        {"held below the slot: raised to it", std::nullopt, ECardRarity::Unique, 3, true},
        {"held a star below at the slot's rarity: raised", RarityStarCardUnpack("2", 2, 2), ECardRarity::Unique, 3, true},
        {"held at the slot's values: a duplicate", RarityStarCardUnpack("2", 2, 3), ECardRarity::Unique, 3, false},
        {"held more stars: kept", RarityStarCardUnpack("2", 2, 5), ECardRarity::Unique, 5, false},
        {"held a higher rarity with fewer stars: kept", RarityStarCardUnpack("2", 3, 1), ECardRarity::Epic, 1, false},
    };
    CardDataManager& cards = Start();
    data_->SetCountCardBought(2);
    ASSERT_TRUE(cards.AddCardUnlock(cards.GetCardDataByID("2")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        cards.ListRarityStarCardUnpack.clear();
        cards.rarityStarCardUnpacks.clear();
        if (c.upgrade) cards.SaveRarityStarCardUnpack(*c.upgrade);
        const int saves = Settings().SaveCount();

        std::optional<CardResult> result = cards.GetCardUnlockSOByIndex(1, 1, 13);  // names card 2 as Unique, 3 stars
        ASSERT_TRUE(result);
        EXPECT_EQ(result->BaseData->ID, "2");
        EXPECT_EQ(result->Rarity, c.shownRarity);
        EXPECT_EQ(result->Star, c.shownStar);
        EXPECT_EQ(result->BaseData->GetRarityFinal(cards.ListRarityStarCardUnpack), static_cast<int32_t>(c.shownRarity));
        EXPECT_EQ(result->BaseData->GetStarFinal(cards.ListRarityStarCardUnpack), c.shownStar);
        EXPECT_EQ(Settings().SaveCount() > saves, c.saved);
        EXPECT_FALSE(cards.AddCardUnlock(result->BaseData)) << "owned: the pack shows it as a duplicate";
    }
}

// Every reserved or unknown id of a store slot becomes an ordinary card of the slot's rarity.
TEST_F(CardPacksTest, ReservedOrUnknownStoreSlotsKeepTheirRarity) {
    RateCardUnlockData row;
    row.level = 14;
    row.infoCardUnlock = {Slot(0, 45, 1, 4), Slot(1, 50, 1, 5), Slot(2, 404, 1, 0), Slot(3, 46, 1, 2)};
    packs_->rateCardUnlockData.push_back(row);
    CardDataManager& cards = Start();
    data_->SetCountCardBought(3);
    const char* expected[] = {"5", "6", "1", "3"};  // the one ordinary card of each rarity
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        std::optional<CardResult> result = cards.GetCardUnlockSOByIndex(i, 1, 14);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->BaseData->ID, expected[i]);
        EXPECT_FALSE(cards.IsCardDuplicateVipPack(std::stoi(result->BaseData->ID)));
    }
}

TEST_F(CardPacksTest, AMissingScriptedCardWithAnEmptyCollectionGivesACatalogueCard) {
    CardDataManager& cards = Start();
    data_->SetCountCardBought(5);
    std::optional<CardResult> result = cards.GetCardUnlockSOByIndex(3, 1, 13);  // names card 404
    ASSERT_TRUE(result);
    EXPECT_TRUE(cards.GetCardDataByID(result->BaseData->ID));
    EXPECT_EQ(result->Star, 1);
}

TEST_F(CardPacksTest, ReservedCardsCheckCoversTheVipPackAndTheSpecialBox) {
    CardDataManager& cards = Start();
    for (int id : {45, 46, 47, 48, 50}) EXPECT_TRUE(cards.IsCardDuplicateVipPack(id)) << id;
    EXPECT_FALSE(cards.IsCardDuplicateVipPack(1));
    EXPECT_FALSE(cards.rateUnlockCardSoExcel->IsCardDuplicateVipPack("50"));  // the asset's own check differs
}

TEST_F(CardPacksTest, ARewardPackWithOnlyTheVipCardKeepsItUntilTheCollectionHasCards) {
    catalogue_->DataStatsBase = {MakeCard("45", 4)};  // every draw falls back to the VIP card
    CardDataManager& cards = Start();
    std::optional<CardResult> result = cards.GetRandomCardUnlockSOByIndex(0, 4);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->BaseData->ID, "45");

    auto owned = MakeCard("9", 0);
    ASSERT_TRUE(cards.AddCardUnlock(owned));
    result = cards.GetRandomCardUnlockSOByIndex(1, 4);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->BaseData, owned);
    // Reward packs record for this run only.
    EXPECT_TRUE(cards.ListRarityStarCardUnpack.empty());
    EXPECT_FALSE(cards.rarityStarCardUnpacks.empty());
    EXPECT_FALSE(cards.GetRandomCardUnlockSOByIndex(4, 4));
}

TEST_F(CardPacksTest, AnEmptyCatalogueAndCollectionGiveNoCardInsteadOfCrashing) {
    CardDataManager& cards = Start();
    catalogue_->DataStatsBase.clear();
    data_->SetCountCardBought(11);
    platform::CapturingLogSink log;
    EXPECT_FALSE(cards.GetCardUnlockSOByIndex(0, 2, 23));
    EXPECT_FALSE(cards.GetRandomCardUnlockSOByIndex(0, 2));
}

TEST_F(CardPacksTest, DuplicateGemsFollowTheFirstIncompleteShelfRow) {
    CardDataManager& cards = Start();
    std::vector<ItemPackShopData> bought;
    auto add = [&](int rarity, int count) {
        for (int i = 0; i < count; ++i) {
            ItemPackShopData item;
            item.SetData(i == 0, i, static_cast<ECardRarity>(rarity), 1, 0);
            bought.push_back(item);
        }
    };
    EXPECT_EQ(cards.GetDuplicateGems(), 2);
    add(0, 10);
    add(1, 10);
    add(2, 9);
    cards.SaveListCardBoughtItemShop(bought);
    EXPECT_EQ(cards.GetDuplicateGems(), 6);
    bought.clear();
    for (int r = 0; r < 6; ++r) add(r, 10);
    cards.SaveListCardBoughtItemShop(bought);
    EXPECT_EQ(cards.GetDuplicateGems(), 0);
}

}  // namespace
