// The catalogue side of the card service: lookups, the cache, random draws, icons and pictures.
#include "cards/catalogue/card_data_manager.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "cards/card_service_fixture.h"
#include "platform/capturing_log_sink.h"

namespace {

using platform::LogLevel;

// Fills the catalogue with a few cards and checks how the service finds, groups, draws and
// pictures them. The service works on the same catalogue object as the tests, so a change made
// after Start() is visible to direct lookups and draws, while the rarity cache keeps the grouping
// of its first use. Unknown ids and rarities mostly lead to a fallback, but an index outside a
// picture table throws.
class CardCatalogueTest : public CardServiceFixture {};

TEST_F(CardCatalogueTest, LookupsFindTheFirstRecordOrAFallback) {
    // Two records share id "7"; the lookup returns the one added first.
    auto first = AddCatalogue("7", 1);
    auto second = AddCatalogue("7", 2);
    auto other = AddCatalogue("8", 0);
    other->NameID = "Water_C_8";
    other->Class = 1;
    CardDataManager& cards = Start();

    EXPECT_EQ(cards.GetCardDataByID("7"), first);
    EXPECT_EQ(cards.GetCardDataByID("9"), nullptr);
    EXPECT_EQ(cards.GetCardDataByNameID("Water_C_8"), other);
    EXPECT_EQ(cards.GetCardDataByNameID("nope"), nullptr);

    std::string nameID;
    int32_t cardClass = -1;
    cards.GetNameIDNClassCard(8, nameID, cardClass);
    EXPECT_EQ(nameID, "Water_C_8");
    EXPECT_EQ(cardClass, 1);
    // Both outputs still hold the values for card 8, so this shows that an unknown id overwrites
    // them with the fallback and does not leave them alone.
    cards.GetNameIDNClassCard(404, nameID, cardClass);
    EXPECT_EQ(nameID, "Earth_C_1");
    EXPECT_EQ(cardClass, 4);

    // The result is a new record: id and names come from the catalogue, rarity and star from the
    // arguments. The catalogue's own card is not touched.
    auto stats = cards.GetDataStats(8, 3, 4);
    EXPECT_EQ(stats->ID, "8");
    EXPECT_EQ(stats->NameID, "Water_C_8");
    EXPECT_EQ(stats->Rarity, 3);
    EXPECT_EQ(stats->Star, 4);
    EXPECT_EQ(stats->ATK, 10);
    EXPECT_EQ(stats->themeCard, 0);
    EXPECT_NE(stats, other);
    // An unknown id gives a record with an empty ID, not null, so callers have to test the ID.
    EXPECT_TRUE(cards.GetDataStats(404, 3, 4)->ID.empty());
    (void)second;
}

TEST_F(CardCatalogueTest, CacheGroupsByFinalRarityAtFirstUseOnly) {
    auto common = AddCatalogue("1", 0);
    AddCatalogue("2", 0);
    AddCatalogue("3", 2);
    CardDataManager& cards = Start();

    // This first call builds the cache for every rarity, which is why the upgrade below does not
    // move card "1".
    EXPECT_EQ(cards.GetAllCardWithRarityCache(0).size(), 2u);
    EXPECT_EQ(cards.GetAllCardWithRarityCache(6).size(), 0u);
    // Upgraded after the cache was built: stays under Common until the next start.
    cards.SaveRarityStarCardUnpack({"1", 1, 1});
    EXPECT_EQ(cards.GetAllCardWithRarityCache(0).size(), 2u);
    EXPECT_EQ(cards.GetAllCardWithRarityCache(1).size(), 0u);
    // The uncached query follows the upgrade at once.
    EXPECT_EQ(cards.GetAllCardWithRarityBase(1), std::vector<CardDataManager::CardPtr>{common});
    // A new start builds its own cache and reads the saved upgrade, so "1" is now grouped under
    // rarity 1.
    EXPECT_EQ(Start().GetAllCardWithRarityCache(1).size(), 1u);

    platform::CapturingLogSink log;
    EXPECT_TRUE(cards_->GetAllCardWithRarityCache(9).empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No cards found for Rarity: 9"));
}

TEST_F(CardCatalogueTest, MissingCatalogueLeavesTheCacheUnbuiltAndRetries) {
    CardDataManager& cards = Start();
    // Held here so that the same table can be put back after the service has been left without
    // one.
    auto catalogue = cards.dataCardStatsSO;
    cards.dataCardStatsSO = nullptr;
    platform::CapturingLogSink log;
    EXPECT_TRUE(cards.GetAllCardWithRarityCache(0).empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "catalogue list"));
    // Added while the table is detached. It is found afterwards because the failed attempt did not
    // count as building the cache; had it counted, the empty result would have stuck.
    catalogue->DataStatsBase.push_back(MakeCard("1", 0));
    cards.dataCardStatsSO = catalogue;
    EXPECT_EQ(cards.GetAllCardWithRarityCache(0).size(), 1u);
}

TEST_F(CardCatalogueTest, RandomDrawsKeepToTheCollectionLimitUnlessNothingQualifies) {
    // The arguments are id, rarity, star and collection: three cards of rarity 2, the third in
    // collection 2, and one of rarity 3 that exists only in collection 2.
    AddCatalogue("1", 2, 1, 1);
    AddCatalogue("2", 2, 1, 1);
    AddCatalogue("3", 2, 1, 2);
    AddCatalogue("4", 3, 1, 2);
    CardDataManager& cards = Start();
    struct Case {
        const char* label;
        int rarity;
        bool isBattle;
        int theme;
        std::set<std::string> allowed;
    } const cases[] = {
        {"first collection only", 2, false, 1, {"1", "2"}},
        {"up to the second", 2, false, 2, {"1", "2", "3"}},
        {"battle ignores collections", 2, true, 1, {"1", "2", "3"}},
        {"nothing qualifies: all of the rarity", 3, false, 1, {"4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::set<std::string> seen;
        // With at most three candidates, 200 even draws miss one of them with negligible
        // probability. The sets can therefore be compared for equality, which catches a card that
        // is wrongly drawn as well as one that never is.
        for (int i = 0; i < 200; ++i) seen.insert(cards.RandomCardWithRarity(c.rarity, c.isBattle, c.theme)->ID);
        EXPECT_EQ(seen, c.allowed);
    }
}

TEST_F(CardCatalogueTest, ARarityWithoutCardsFallsBackToAnyCardAndAnEmptyCatalogueToNone) {
    AddCatalogue("1", 0);
    CardDataManager& cards = Start();
    platform::CapturingLogSink log;
    // Only a Common card exists, so the draw for rarity 5 returns it, whatever its rarity, and
    // logs an error.
    auto card = cards.RandomCardWithRarity(5, false, 1);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->ID, "1");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "CRITICAL: Rarity 5 has NO cards in DataStatsBase!"));

    // An empty catalogue must not index an empty list.
    catalogue_->DataStatsBase.clear();
    // With nothing left to fall back to, both draws return null, so callers have to check the
    // result.
    EXPECT_EQ(cards.GetRandomCard(), nullptr);
    EXPECT_EQ(cards.RandomCardWithRarity(5, false, 1), nullptr);
}

TEST_F(CardCatalogueTest, IconsLoadByClassAndNameIdOnALaterFrame) {
    // The icon's path is made of the class name as folder and the NameID as file, so class 9 with
    // this NameID gives "CardIcons/Fushion/Fushion_C_1".
    auto one = AddCatalogue("1", 0);
    one->Class = 9;
    one->NameID = "Fushion_C_1";
    AddCatalogue("2", 0);
    CardDataManager& cards = Start();

    EXPECT_EQ(CardDataManager::CardIconAddress("Fushion", "Fushion_C_1"),
              "Assets/_Games/_Content/Data/CardIcons/Fushion/Fushion_C_1.jpg");
    // The sprite name is the address without the part before "CardIcons" and without the
    // extension.
    EXPECT_EQ(CardDataManager::SpriteNameOfAddress(CardDataManager::kFallbackIconAddress), "CardIcons/Earth/Earth_C_1");

    struct Case {
        const char* id;
        int rarity, star;
        const char* sprite;
    } const cases[] = {
        {"1", 0, 1, "CardIcons/Fushion/Fushion_C_1"},
        {"1", 5, 5, "CardIcons/Fushion/Fushion_C_1"},      // rarity and star change nothing
        {"abc", 0, 1, "CardIcons/Fushion/Fushion_C_1"},    // not a number: card 1
        {"404", 0, 1, "CardIcons/Earth/Earth_C_1"},        // unknown: the fallback card
        {"2", 0, 1, "CardIcons/Earth/Card_2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto load = cards.GetIconCard(c.id, c.rarity, c.star);
        // The load is never finished on return, even for a fallback; one engine step completes it.
        // Callers have to wait before they read the result.
        EXPECT_FALSE(load->operation.IsDone());
        engine_.Step(1.0 / 60);
        ASSERT_TRUE(load->operation.IsDone());
        // Missing art does not count as a failed load: the result is a placeholder that carries
        // the requested name.
        EXPECT_FALSE(load->operation.Failed());
        ASSERT_TRUE(load->result);
        EXPECT_EQ(load->result->Name(), c.sprite);
        EXPECT_TRUE(load->result->IsPlaceholder());  // no art in the test: the placeholder, not a crash
    }
}

TEST_F(CardCatalogueTest, PictureTablesComeFromTheSpriteLibraryByName) {
    CardDataManager& cards = Start();
    EXPECT_EQ(cards.GetIconClass(9)->Name(), "Cards/Class/Fushion");
    // Regression: GetRarityIcon read the class icons (class 0's for a Common card).
    EXPECT_EQ(cards.GetRarityIcon(0)->Name(), "Cards/Rarity/Common");
    // Compares the pointers: both calls hand out the same sprite object.
    EXPECT_EQ(cards.GetRarityIcon(4), cards.GetIconRarity(4));
    EXPECT_EQ(cards.GetIconRarity(5)->Name(), "Cards/Rarity/Ultimate");
    EXPECT_EQ(cards.GetBoderClassCardMiniGame(3, true)->Name(), "Cards/Frame/Epic_1");
    EXPECT_EQ(cards.GetBoderClassCardMiniGame(3, false)->Name(), "Cards/Frame/Epic_2");
    EXPECT_EQ(cards.GetIconItemPack(2, 1, false)->Name(), "CardStore/ItemPack/Unique_2");
    EXPECT_EQ(cards.GetIconTypeAttack(1)->Name(), "Cards/TypeAttack/Range");
    // Rarities run from 0 to 5, so 6 is the first index past the table. It throws instead of
    // giving a substitute picture.
    EXPECT_THROW(cards.GetIconRarity(6), std::out_of_range);
    EXPECT_THROW(cards.GetBoderClassCardMiniGame(-1), std::out_of_range);

    // A table the scene set is used as it is.
    cards.IconRarity = {platform::ui::Sprite::Placeholder("mine")};
    // A table that already has entries is not refilled from the library, so a scene can bring its
    // own pictures.
    EXPECT_EQ(cards.GetIconRarity(0)->Name(), "mine");
}

}  // namespace
