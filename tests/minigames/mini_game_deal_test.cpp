// MiniGameDeal: a level's cards from a choice of classes, the guard when the catalogue cannot
// supply them, and the start-up check of the catalogue against the level tables.

#include "minigames/mini_game_deal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "cards/catalogue/card_config_loader.h"
#include "minigames/mini_game_level_loader.h"

namespace {

using CardList = MiniGameDeal::CardList;

// `counts[c]` cards of class c, for classes 0..5 (ids c * 100 + i).
CardList Catalogue(std::initializer_list<int> counts) {
    CardList cards;
    int cardClass = 0;
    for (int count : counts) {
        for (int i = 0; i < count; ++i) {
            auto card = std::make_shared<CardDataSO>();
            card->ID = std::to_string(cardClass * 100 + i);
            card->Class = cardClass;
            cards.push_back(card);
        }
        ++cardClass;
    }
    return cards;
}

TEST(MiniGameDealTest, DealsDifferentCardsOfTheChosenClassesCoveringEachClass) {
    const CardList catalogue = Catalogue({3, 1, 4, 2, 5, 1});
    for (uint32_t seed = 0; seed < 100; ++seed) {
        SCOPED_TRACE(seed);
        platform::Random rules(seed);
        const auto cards = MiniGameDeal::Deal(catalogue, 2, 5, rules);
        ASSERT_TRUE(cards.has_value());
        ASSERT_EQ(cards->size(), 5u);
        std::set<int32_t> classes;
        for (const auto& card : *cards) classes.insert(card->Class);
        EXPECT_EQ(classes.size(), 2u);
        EXPECT_NE((*cards)[0]->Class, (*cards)[1]->Class);
        EXPECT_EQ(std::set<MiniGameDeal::CardPtr>(cards->begin(), cards->end()).size(), 5u);
    }
}

TEST(MiniGameDealTest, NoDealWhenTheCatalogueCannotSupplyIt) {
    struct Case {
        const char* label;
        CardList catalogue;
        int32_t classes, cards;
    };
    const Case cases[] = {
        {"too few cards in any two classes", Catalogue({2, 2, 1, 1, 2, 1}), 2, 5},
        // Class 0 alone holds the six cards; every pair with it includes an empty class, whose
        // classes cannot be read: such a choice is never taken.
        {"enough cards only beside empty classes", Catalogue({6, 0, 0, 0, 0, 0}), 2, 4},
        {"more classes than the catalogue has", Catalogue({1, 1, 1, 0, 0, 0}), 4, 4},
        {"an empty catalogue", CardList{}, 2, 2},
        {"no cards asked for", Catalogue({3, 3, 3, 3, 3, 3}), 2, 0},
        {"no classes asked for", Catalogue({3, 3, 3, 3, 3, 3}), 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        platform::Random rules(5);
        EXPECT_FALSE(MiniGameDeal::Deal(c.catalogue, c.classes, c.cards, rules).has_value());
    }
}

TEST(MiniGameDealTest, CatalogueCheckNeedsEveryClassAndEnoughCardsForTheLargestDeal) {
    MiniGameLevelTables tables;  // the default assets: combine 2 cards of 2 classes, memorize 3 pairs
    tables.combineCard.so_Hard.maxCard = 6;  // up to 5 cards, or 8 in the match game
    tables.combineCard.so_Hard.minClass = 2;
    tables.memCard.so_Normal.maxPair = 7;
    tables.memCard.so_Normal.minClass = 3;
    struct Case {
        const char* label;
        CardList catalogue;
        const char* problem;  // none: the check passes
    };
    const Case cases[] = {
        {"enough everywhere", Catalogue({4, 4, 3, 2, 1, 1}), nullptr},
        {"a class without cards", Catalogue({9, 9, 9, 9, 9, 0}), "class 5 has no card"},
        {"the match game's largest deal", Catalogue({4, 3, 1, 1, 1, 1}),
         "the match game's Level_Hard deal needs 8 cards of 2 classes"},
        {"the memorize game's largest deal", Catalogue({3, 2, 1, 1, 1, 1}),
         "the memorize game's Level_Normal deal needs 7 cards of 3 classes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const platform::Status status = MiniGameDeal::CheckCatalogue(c.catalogue, tables, "cards.csv");
        if (c.problem == nullptr) {
            EXPECT_TRUE(status.ok()) << status.error().message;
        } else {
            ASSERT_FALSE(status.ok());
            EXPECT_NE(status.error().message.find(c.problem), std::string::npos) << status.error().message;
            EXPECT_EQ(status.error().message.rfind("cards.csv: ", 0), 0u) << status.error().message;
        }
    }
}

TEST(MiniGameDealTest, ShippedCatalogueCanDealEveryShippedLevel) {
    const std::filesystem::path data = std::filesystem::path(CARDGAME_SOURCE_DIR) / "data";
    auto cards = CardConfigLoader::Load(data / "cards");
    ASSERT_TRUE(cards.ok()) << cards.error().message;
    const platform::Status status = MiniGameLevelLoader::Check(data, cards->dataCardStatsSO->DataStatsBase);
    EXPECT_TRUE(status.ok()) << status.error().message;
}

}  // namespace
