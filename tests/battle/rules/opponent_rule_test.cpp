/*
 * Checks how the enemy deck is made to fit the player's. One rule decides from the win and loss
 * balance whether the player should win, and that answer, passed on as a flag, makes
 * ConfigDataEnemy weaken or strengthen a copy of a card for each deck card. The random source is
 * passed in and seeded here, so a failing seed can be repeated. Since single results vary by seed,
 * the tests mostly check ranges over many seeds.
 */
#include "battle/rules/opponent_rule.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using CardPtr = OpponentRule::CardPtr;

// Attack and health default to 100, so the ranges expected of the clones below read directly as
// percentages.
CardPtr Card(std::string id, int32_t rarity, int32_t star, int32_t atk = 100, int32_t hp = 100) {
    auto c = std::make_shared<CardDataSO>();
    c->ID = std::move(id);
    c->NameID = "n" + c->ID;
    c->Rarity = rarity;
    c->Star = star;
    c->ATK = atk;
    c->HP = hp;
    return c;
}

// Catalogue: ids 1..4 Common, 5..6 Rare.
std::vector<CardPtr> Catalogue() {
    return {Card("1", 0, 1), Card("2", 0, 1), Card("3", 0, 1), Card("4", 0, 1), Card("5", 1, 1), Card("6", 1, 1)};
}

TEST(OpponentRuleTest, BestCardsByFinalRarityThenStarKeepingTheOrderOfEquals) {
    // The upgrade raises "b" from rarity 0 to 4, and the sort must use that final value: "b" comes
    // before "d", which has five stars but only rarity 1. The entry names the card by its ID, not
    // by its NameID, which would be "nb".
    const std::vector<RarityStarCardUnpack> upgrades{{"b", 4, 2}};
    const std::vector<CardPtr> cards{Card("a", 1, 3), Card("b", 0, 1), Card("c", 1, 3), Card("d", 1, 5)};
    const auto best = OpponentRule::TopHighRarityAndStar(cards, 3, upgrades);
    ASSERT_EQ(best.size(), 3u);
    EXPECT_EQ(best[0]->ID, "b") << "its upgrade makes it Legendary";
    EXPECT_EQ(best[1]->ID, "d");
    EXPECT_EQ(best[2]->ID, "a") << "a before c: equal cards keep their order";
    // Asking for six of four cards returns the four.
    EXPECT_EQ(OpponentRule::TopHighRarityAndStar(cards, 6, {}).size(), 4u);
}

TEST(OpponentRuleTest, WantPlayerWinByBalanceAndRow) {
    // Over many seeds: which outcomes each balance and row can give.
    struct Case {
        int32_t countLose, defineWinLose;
        bool canBeTrue, canBeFalse;
    };
    // The row matters near the limits: at balance 2, row 0 can give either answer while row 1
    // always lets the player win. At 3 in row 0 the win is certain, and at -3 in row 1 the loss
    // is.
    const Case cases[] = {{3, 0, true, false}, {2, 0, true, true},   {2, 1, true, false},
                          {-2, 1, true, true}, {-3, 1, false, true}, {0, 0, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.countLose) + "/" + std::to_string(c.defineWinLose));
        // Collects the different answers over all seeds, so an outcome that should be impossible
        // fails the test if even one seed gives it.
        std::set<bool> seen;
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            platform::Random random(seed);
            seen.insert(OpponentRule::WantPlayerWin(c.countLose, c.defineWinLose, random));
        }
        EXPECT_EQ(seen.contains(true), c.canBeTrue);
        EXPECT_EQ(seen.contains(false), c.canBeFalse);
    }
}

TEST(OpponentRuleTest, ClonesMirrorTheDeckWeakerOrStronger) {
    const std::vector<CardPtr> catalogue = Catalogue();
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE(seed);
        platform::Random random(seed);
        const std::vector<CardPtr> deck{Card("1", 0, 1), Card("2", 0, 5), Card("5", 1, 4)};
        const auto weak = OpponentRule::ConfigDataEnemy(deck, catalogue, true, 0, {}, random);
        ASSERT_EQ(weak.size(), 3u);
        EXPECT_EQ(weak[0]->Star, 1) << "a weak 1-star stays at 1";
        // A weak clone loses at most two stars, so five stars leave at least 3, and the count does
        // not drop below 1.
        EXPECT_GE(weak[1]->Star, 3);
        for (const CardPtr& e : weak) {
            EXPECT_GE(e->HP, 50);
            EXPECT_LE(e->HP, 90);
            EXPECT_GE(e->ATK, 50);
            EXPECT_LE(e->ATK, 90);
        }
        EXPECT_EQ(weak[0]->Rarity, 0);
        EXPECT_NE(weak[0]->ID, "1");
        EXPECT_NE(weak[0]->ID, weak[1]->ID) << "two different clones while the rarity has cards";
        // Card 5 is Rare and the only other Rare in the catalogue is 6, so this pick is the same
        // for every seed.
        EXPECT_EQ(weak[2]->ID, "6");

        const auto strong = OpponentRule::ConfigDataEnemy(deck, catalogue, false, -3, {}, random);
        EXPECT_EQ(strong[0]->Star, 3) << "1 + 1 + 1 below -2";
        EXPECT_EQ(strong[1]->Star, 5) << "at most 5";
        EXPECT_EQ(strong[2]->Star, 5) << "4 + 1 + 1, at most 5";
        for (const CardPtr& e : strong) {
            // Holds only because the base attack and health are equal; with different stats one
            // shared factor would give different results.
            EXPECT_EQ(e->HP, e->ATK) << "one factor for both";
            EXPECT_GE(e->HP, 110);
            EXPECT_LE(e->HP, 140);
        }
        // The first generator has already been used by two calls. A new one with the same seed
        // makes this deck independent of how many draws those took.
        platform::Random again(seed);
        const auto veryStrong = OpponentRule::ConfigDataEnemy(deck, catalogue, false, -4, {}, again);
        for (const CardPtr& e : veryStrong) {
            EXPECT_GE(e->HP, 140);
            EXPECT_LE(e->HP, 170);
        }
    }
}

// The first card cannot mirror itself and has no other Common, so it takes 5. The second finds 5
// used and falls back to its own card. The third has a rarity the catalogue lacks, finds neither 1
// nor 5 available and also falls back. The enemy deck therefore always has as many cards as the
// player's here.
TEST(OpponentRuleTest, WhenTheRarityRunsOutAnyUnusedCardAndAtLastTheDeckCardItself) {
    platform::Random random(7);
    const std::vector<CardPtr> catalogue{Card("1", 0, 1), Card("5", 1, 1)};
    const std::vector<CardPtr> deck{Card("1", 0, 2), Card("1", 0, 2), Card("9", 3, 2)};
    const auto enemies = OpponentRule::ConfigDataEnemy(deck, catalogue, true, 0, {}, random);
    ASSERT_EQ(enemies.size(), 3u);
    EXPECT_EQ(enemies[0]->ID, "5") << "no other Common: any card not used";
    EXPECT_EQ(enemies[1]->ID, "1") << "nothing left: the deck card itself";
    EXPECT_EQ(enemies[2]->ID, "9");
    // Stars and stats are changed on the enemy's card, so sharing the object would alter the
    // catalogue for later decks.
    EXPECT_NE(enemies[0].get(), catalogue[1].get()) << "a clone, not the catalogue's record";
}

}  // namespace
