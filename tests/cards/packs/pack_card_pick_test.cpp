/*
 * Checks which card a pack slot ends up with when the picked card is null or flagged as reserved.
 * The table sends each case through both ForStorePack and ForRewardPack. They agree while the
 * collection has cards and part ways when it is empty: the store turns to its callback, the reward
 * keeps the found card, even a null one. A second test samples the store's replacements.
 */
#include "cards/packs/pack_card_pick.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using CardPtr = PackCardPick::CardPtr;

// Each call builds a new object, so the pointer comparisons below identify one particular card and
// not just an equal id.
CardPtr Card(const char* id) {
    auto card = std::make_shared<CardDataSO>();
    card->ID = id;
    return card;
}

TEST(PackCardPickTest, MissingOrReservedCardsAreReplacedByTheRightSource) {
    const CardPtr found = Card("5");
    const CardPtr anyCard = Card("99");
    const std::vector<CardPtr> owned = {Card("1"), Card("2")};
    const std::vector<CardPtr> none;
    auto any = [&] { return anyCard; };
    platform::Random random(3);

    struct Case {
        const char* label;
        CardPtr found;
        bool reserved;
        const std::vector<CardPtr>* collection;  // for ForStorePack: the slot rarity's ordinary cards
        const char* store;   // id from ForStorePack: "owned" for a card of the list
        const char* reward;  // id from ForRewardPack, "" for none
    } const cases[] = {
        {"ordinary card kept", found, false, &owned, "5", "5"},
        {"reserved, collection", found, true, &owned, "owned", "owned"},
        {"missing, collection", nullptr, false, &owned, "owned", "owned"},
        {"reserved, empty collection", found, true, &none, "99", "5"},
        {"missing, empty collection", nullptr, false, &none, "99", ""},
    };
    // ASSERT_TRUE returns from this lambda only: a null result ends one check before the
    // dereference, and the remaining cases still run.
    auto check = [&](const CardPtr& got, const char* want) {
        if (std::string(want) == "owned") {
            ASSERT_TRUE(got);
            EXPECT_TRUE(got == owned[0] || got == owned[1]);
        } else if (*want == '\0') {
            EXPECT_FALSE(got);
        } else {
            ASSERT_TRUE(got);
            EXPECT_EQ(got->ID, want);
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        check(PackCardPick::ForStorePack(c.found, c.reserved, *c.collection, random, any), c.store);
        check(PackCardPick::ForRewardPack(c.found, c.reserved, *c.collection, random), c.reward);
    }
}

TEST(PackCardPickTest, ReplacementsCoverTheWholeCollection) {
    const std::vector<CardPtr> owned = {Card("1"), Card("2"), Card("3")};
    platform::Random random(8);
    std::vector<int> hits(3);
    for (int i = 0; i < 300; ++i) {
        const CardPtr got = PackCardPick::ForStorePack(nullptr, false, owned, random, nullptr);
        for (int k = 0; k < 3; ++k) hits[k] += got == owned[k];
    }
    // 300 draws over three cards average 100 each; the bound of 50 leaves room for uneven draws.
    for (int k = 0; k < 3; ++k) EXPECT_GT(hits[k], 50) << k;
}

}  // namespace
