// MiniGameCardChoice: class lists, class combinations and the class-covering shuffled pick.

#include "minigames/mini_game_card_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/random.h"

namespace {

using CardList = MiniGameCardChoice::CardList;

// Checks the static functions of MiniGameCardChoice on small hand-made catalogues whose cards
// carry just an ID and a class. Where a pick is random, the test passes in a seeded generator, so
// a failure can be repeated, and loops over many seeds to check what must hold for any shuffle
// instead of one exact order. List comparisons go by card pointer, so expected lists have to reuse
// the same card objects; two cards built with equal fields would not match.
MiniGameCardChoice::CardPtr Card(int id, ECardClass cardClass) {
    auto card = std::make_shared<CardDataSO>();
    card->ID = std::to_string(id);
    card->Class = static_cast<int32_t>(cardClass);
    return card;
}

// Three Fire, three Water and two Wood cards, interleaved.
CardList Catalogue() {
    // The ninth card is of a class beyond the six lists, which lets the first test show that such
    // a card gets no list of its own.
    return {Card(1, ECardClass::Fire),  Card(2, ECardClass::Water), Card(3, ECardClass::Wood),
            Card(4, ECardClass::Fire),  Card(5, ECardClass::Water), Card(6, ECardClass::Fire),
            Card(7, ECardClass::Water), Card(8, ECardClass::Wood),  Card(9, ECardClass::Dark)};
}

TEST(MiniGameCardChoiceTest, ClassListsKeepCatalogueOrderAndStopAtTheSixthClass) {
    const CardList catalogue = Catalogue();
    const auto lists = MiniGameCardChoice::GetAllListWithClass(catalogue);
    ASSERT_EQ(lists.size(), 6u);  // Dark (11) is never dealt
    // The result is indexed by class value, so a class without cards keeps its place as an empty
    // list, as the Metal check below shows.
    const auto& fire = lists[static_cast<size_t>(ECardClass::Fire)];
    ASSERT_EQ(fire.size(), 3u);
    EXPECT_EQ(fire[0]->ID, "1");
    // The Fire cards have the IDs 1, 4 and 6, so finding 6 at index 2 shows that catalogue order
    // survived the interleaving.
    EXPECT_EQ(fire[2]->ID, "6");
    EXPECT_TRUE(lists[static_cast<size_t>(ECardClass::Metal)].empty());

    const auto classes = MiniGameCardChoice::GetListClass({fire, lists[static_cast<size_t>(ECardClass::Wood)]});
    EXPECT_EQ(classes, (std::vector<ECardClass>{ECardClass::Fire, ECardClass::Wood}));
    // A list's class is read from its cards, so an empty list has none to give and the call throws
    // instead of skipping it.
    EXPECT_THROW(MiniGameCardChoice::GetListClass({fire, CardList{}}), std::invalid_argument);
}

TEST(MiniGameCardChoiceTest, FindCombinationsKeepsOnlyChoicesWithEnoughCards) {
    const CardList a{Card(1, ECardClass::Metal), Card(2, ECardClass::Metal)};
    CardList b;
    for (int i = 0; i < 5; ++i) b.push_back(Card(10 + i, ECardClass::Water));
    const CardList c{Card(20, ECardClass::Wood)};

    // The lists hold 2, 5 and 1 cards. With at least 6 wanted, a+b (7) and b+c (6) stay while a+c
    // (3) is dropped; b+c also shows that an exact match is enough.
    const auto pairs = MiniGameCardChoice::FindCombinations({a, b, c}, 2, 6);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0][0], a);
    EXPECT_EQ(pairs[0][1], b);
    EXPECT_EQ(pairs[1][0], b);
    EXPECT_EQ(pairs[1][1], c);

    // Every choice, in lexicographic order of the indices, when the count is no constraint.
    const auto all = MiniGameCardChoice::FindCombinations({a, b, c}, 2, 0);
    ASSERT_EQ(all.size(), 3u);
    // The order is ab, ac, bc, so index 1 is the very choice that the minimum of 6 removed above.
    EXPECT_EQ(all[1][0], a);
    EXPECT_EQ(all[1][1], c);
    // Four lists cannot be chosen from three, which gives an empty result and no error.
    EXPECT_TRUE(MiniGameCardChoice::FindCombinations({a, b, c}, 4, 0).empty());
    // All three lists together hold 8 cards, one short of the 9 wanted.
    EXPECT_TRUE(MiniGameCardChoice::FindCombinations({a, b, c}, 3, 9).empty());
}

TEST(MiniGameCardChoiceTest, UniquePickCoversEveryWantedClassFirstAndNeverRepeatsACard) {
    const CardList catalogue = Catalogue();
    const std::vector<ECardClass> wanted{ECardClass::Fire, ECardClass::Water};
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        platform::Random random(seed);
        const CardList picked = MiniGameCardChoice::GetListCardUnlockWithNClassUnique(catalogue, 4, wanted, random);
        ASSERT_EQ(picked.size(), 4u);
        // With two wanted classes, the first two cards must be one of each; just the places after
        // them may repeat a class.
        EXPECT_NE(picked[0]->Class, picked[1]->Class);
        std::set<std::string> ids;
        for (const auto& card : picked) {
            ids.insert(card->ID);
            EXPECT_TRUE(card->Class == static_cast<int32_t>(ECardClass::Fire) ||
                        card->Class == static_cast<int32_t>(ECardClass::Water));
        }
        // The catalogue's IDs are all different, so four distinct IDs mean that no card was picked
        // twice.
        EXPECT_EQ(ids.size(), 4u);
    }
}

// The distinct-class pass used to drop the cards it skipped: with three Fire cards and one Water
// card, a shuffle that put a second Fire card before the Water card returned fewer than four.
TEST(MiniGameCardChoiceTest, UniquePickFillsFromTheSkippedCardsWheneverTheCatalogueHoldsEnough) {
    // Four cards are asked of a catalogue of exactly four, so each one has to come back; a single
    // card lost on the way shows up as a size of 3.
    const CardList catalogue{Card(1, ECardClass::Fire), Card(2, ECardClass::Fire), Card(3, ECardClass::Fire),
                             Card(4, ECardClass::Water)};
    const std::vector<ECardClass> wanted{ECardClass::Fire, ECardClass::Water};
    for (uint32_t seed = 0; seed < 200; ++seed) {
        SCOPED_TRACE(seed);
        platform::Random random(seed);
        const CardList picked = MiniGameCardChoice::GetListCardUnlockWithNClassUnique(catalogue, 4, wanted, random);
        ASSERT_EQ(picked.size(), 4u);
        EXPECT_NE(picked[0]->Class, picked[1]->Class);  // the wanted classes still come first
        EXPECT_EQ(std::set<MiniGameCardChoice::CardPtr>(picked.begin(), picked.end()).size(), 4u);
    }
}

TEST(MiniGameCardChoiceTest, UniquePickIsShortWhenTheCatalogueRunsOutAndEmptyForNoCards) {
    const CardList catalogue = Catalogue();
    platform::Random random(3);
    const std::vector<ECardClass> wood{ECardClass::Wood};
    // Just cards 3 and 8 are Wood, so a request for five returns those two and is not filled up
    // from other classes.
    EXPECT_EQ(MiniGameCardChoice::GetListCardUnlockWithNClassUnique(catalogue, 5, wood, random).size(), 2u);
    // Asking for no cards gives none (the walk would otherwise take one before counting).
    EXPECT_TRUE(MiniGameCardChoice::GetListCardUnlockWithNClassUnique(catalogue, 0, wood, random).empty());
    EXPECT_TRUE(MiniGameCardChoice::GetListCardUnlockWithNClassUnique(catalogue, -1, wood, random).empty());
}

TEST(MiniGameCardChoiceTest, ShuffleListPermutesAndLeavesShortListsAlone) {
    platform::Random random(11);
    std::vector<int> none;
    MiniGameCardChoice::ShuffleList(none, random);
    EXPECT_TRUE(none.empty());
    std::vector<int> one{42};
    MiniGameCardChoice::ShuffleList(one, random);
    EXPECT_EQ(one, std::vector<int>{42});

    std::vector<int> many{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    MiniGameCardChoice::ShuffleList(many, random);
    // Sorting a copy back to 0 to 9 proves that the shuffle neither lost nor doubled an element,
    // whatever order it produced.
    std::vector<int> sorted = many;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_NE(many, sorted);  // seed 11 moves something
}

}  // namespace
