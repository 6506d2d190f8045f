/*
 * Pins how a card record works out its final rarity, star, attack and health, with an upgrade list
 * or without one, and how it copies itself, writes itself as JSON and maps its class to a name and
 * a group. The upgrade cases hand their list in, so they need no engine and no saved progress. The
 * last case calls the overload that takes no list and depends on the DataManager store, so it
 * builds an engine with no store in it.
 */
#include "cards/catalogue/card_data_so.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "cards/progress/data_manager.h"
#include "platform/engine.h"

namespace {

CardDataSO MakeCard(std::string id, int rarity, int star, int atk, int hp) {
    CardDataSO card;
    card.ID = std::move(id);
    card.Rarity = rarity;
    card.Star = star;
    card.ATK = atk;
    card.HP = hp;
    return card;
}

TEST(CardDataSOTest, WithoutAnUpgradeTheRecordsOwnFieldsCount) {
    const std::vector<RarityStarCardUnpack> upgrades{{"8", 5, 5}};
    const CardDataSO card = MakeCard("7", 1, 3, 15, 100);
    EXPECT_EQ(card.GetRarityFinal(upgrades), 1);
    EXPECT_EQ(card.GetStarFinal(upgrades), 3);
    // The entry for card 8 does not apply, so rarity 1 and star 3 give 1.5 x 1.4. In single
    // precision 15 times that lies just under 31.5 and rounds to 31.
    EXPECT_EQ(card.GetAtkFinal(upgrades), 31);
    EXPECT_EQ(card.GetHpFinal(upgrades), 210);
}

TEST(CardDataSOTest, TheFirstUpgradeEntryOfTheIdOverridesRarityAndStar) {
    // Ids match whole, so "70" is passed over, and of the two entries for "7" the first wins.
    // Rarity 3 and star 4 give 2.5 x 1.7 = 4.25, and 25 x 4.25 = 106.25 becomes 106.
    const std::vector<RarityStarCardUnpack> upgrades{{"70", 1, 1}, {"7", 3, 4}, {"7", 5, 5}};
    const CardDataSO card = MakeCard("7", 0, 1, 25, 40);
    EXPECT_EQ(card.GetRarityFinal(upgrades), 3);
    EXPECT_EQ(card.GetStarFinal(upgrades), 4);
    EXPECT_FLOAT_EQ(card.GetTotalMultiplier(upgrades), 4.25f);
    EXPECT_EQ(card.GetAtkFinal(upgrades), 106);
    EXPECT_EQ(card.GetHpFinal(upgrades), 170);
}

TEST(CardDataSOTest, RecordsWithTheSameIdShareTheirUpgrade) {
    const std::vector<RarityStarCardUnpack> upgrades{{"7", 2, 4}};
    const CardDataSO catalogueRow = MakeCard("7", 1, 1, 10, 10);
    const CardDataSO collectionEntry = MakeCard("7", 1, 3, 10, 10);
    EXPECT_EQ(catalogueRow.GetStarFinal(upgrades), 4);
    EXPECT_EQ(collectionEntry.GetStarFinal(upgrades), 4);
    EXPECT_EQ(catalogueRow.GetAtkFinal(upgrades), collectionEntry.GetAtkFinal(upgrades));
}

TEST(CardDataSOTest, CloneCopiesAllElevenFieldsIntoANewRecord) {
    CardDataSO card;
    card.ID = "42";
    card.NameID = "Fire_L_1";
    card.Class = 3;
    card.NameCard = "Flare Drake";
    card.Description = "Bright.";
    card.Rarity = 4;
    card.Star = 5;
    card.ATK = 44;
    card.HP = 80;
    card.TypeAttack = 1;
    card.themeCard = 2;
    std::shared_ptr<CardDataSO> copy = card.Clone();
    ASSERT_NE(copy.get(), &card);
    // One comparison of the texts covers the eleven fields. A field added later is checked here
    // only if it also reaches the JSON.
    EXPECT_EQ(platform::ToJsonText(*copy), platform::ToJsonText(card));
    copy->Star = 1;
    EXPECT_EQ(card.Star, 5);
}

TEST(CardDataSOTest, JsonUsesTheFieldNamesInOrder) {
    CardDataSO card = MakeCard("3", 2, 1, 5, 6);
    EXPECT_EQ(platform::ToJsonText(card),
              R"({"ID":"3","NameID":"","Class":0,"NameCard":"","Description":"","Rarity":2,"Star":1,"ATK":5,)"
              R"("HP":6,"TypeAttack":0,"themeCard":0})");
}

TEST(CardDataSOTest, ClassDisplayNamesAndAdvantageGroups) {
    const char* const names[] = {"Electro", "Water",  "Natural", "Fusion",  "Earth",   "Dark",
                                 "Earth",   "Fusion", "Electro", "Natural", "Natural", "Water"};
    // Classes 0 to 11 do not follow the formula that applies from 12 on: class 1 is in group 4,
    // where (1 + 1) mod 6 would give 2.
    const int groups[] = {1, 4, 2, 5, 3, 6, 1, 2, 3, 4, 5, 6};
    CardDataSO card;
    for (int c = 0; c < 12; ++c) {
        SCOPED_TRACE(c);
        card.Class = c;
        EXPECT_EQ(card.GetClassName(), names[c]);
        EXPECT_EQ(card.EGroupClass(), groups[c]);
    }
    card.Class = 12;
    EXPECT_EQ(card.GetClassName(), "");
    EXPECT_EQ(card.EGroupClass(), 1);  // (12 + 1) mod 6
    card.Class = 17;
    EXPECT_EQ(card.EGroupClass(), 0);
}

}  // namespace

TEST(CardDataSOTest, FinalValuesBeforeTheStoreExistsRefuseWithoutMakingABareStoreOrRunningTheReset) {
    platform::Engine engine;
    CardDataSO card;
    card.ID = "7";
    EXPECT_THROW(card.GetAtkFinal(), std::logic_error);
    EXPECT_TRUE(engine.FindObjectsOfType<DataManager>(true).empty());
    // The daily reset writes the day; nothing ran it.
    EXPECT_FALSE(engine.Settings().HasKey("current_day"));
}
