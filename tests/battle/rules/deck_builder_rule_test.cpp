// The deck builder's list moves, as a table: each case starts from a deck and an inventory of card
// ids, applies one move and expects both lists.
#include "battle/rules/deck_builder_rule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Cards = DeckBuilderRule::Cards;

// Every card gets one star and, unless told otherwise, the same stats, so only the fields a test
// names make a difference.
DeckBuilderRule::CardPtr Card(const std::string& id, int32_t rarity = 0, int32_t atk = 10, int32_t hp = 10) {
    auto card = std::make_shared<CardDataSO>();
    card->ID = id;
    card->NameCard = "Card " + id;
    card->Rarity = rarity;
    card->Star = 1;
    card->ATK = atk;
    card->HP = hp;
    return card;
}

// Builds new card objects on each call. Two lists with the same id therefore hold different
// objects, and the rules have to match cards by id, not by pointer.
Cards Of(const std::vector<std::string>& ids) {
    Cards cards;
    for (const std::string& id : ids) cards.push_back(Card(id));
    return cards;
}

// Reduces a list to its ids in order, so a comparison checks the order as well as the content.
std::vector<std::string> Ids(const Cards& cards) {
    std::vector<std::string> ids;
    for (const auto& c : cards) ids.push_back(c->ID);
    return ids;
}

enum class Move { Swap, Equip, Unequip };

// One row of the move table. A refused move must leave both lists as they were, so rows with
// changes set to false repeat the starting lists as the expected ones. Only Swap reads b; the
// other moves leave it at 0.
struct MoveCase {
    const char* label;
    std::vector<std::string> deck, inventory;
    Move move;
    int32_t a, b;  // Swap: equipped id, chosen id; Equip: chosen id; Unequip: id
    bool changes;
    std::vector<std::string> deckAfter, inventoryAfter;
};

TEST(DeckBuilderRuleTest, MovesBetweenTheDeckAndTheInventory) {
    const MoveCase cases[] = {
        {"swap: the chosen card takes the slot, the replaced one ends the inventory", {"1", "2", "3"}, {"7", "8", "9"},
         Move::Swap, 2, 8, true, {"1", "8", "3"}, {"7", "9", "2"}},
        {"swap with a card not in the deck", {"1", "2"}, {"7"}, Move::Swap, 5, 7, false, {"1", "2"}, {"7"}},
        {"swap with a chosen card not in the inventory", {"1", "2"}, {"7"}, Move::Swap, 1, 9, false, {"1", "2"}, {"7"}},
        {"equip: appended in the order of equipping", {"4", "1"}, {"7", "2"}, Move::Equip, 2, 0, true, {"4", "1", "2"},
         {"7"}},
        {"equip into a full deck", {"1", "2", "3", "4", "5", "6"}, {"7"}, Move::Equip, 7, 0, false,
         {"1", "2", "3", "4", "5", "6"}, {"7"}},
        {"unequip: to the end of the inventory", {"1", "2", "3"}, {"7"}, Move::Unequip, 2, 0, true, {"1", "3"}, {"7", "2"}},
        {"unequip a card not equipped", {"1"}, {"7"}, Move::Unequip, 7, 0, false, {"1"}, {"7"}},
        {"an id that is not a number matches nothing but its text", {"x1"}, {"7"}, Move::Unequip, 1, 0, false, {"x1"}, {"7"}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The moves edit both lists in place, so each case builds its own pair.
        Cards deck = Of(c.deck), inventory = Of(c.inventory);
        bool changed = false;
        switch (c.move) {
            case Move::Swap: changed = DeckBuilderRule::Swap(deck, inventory, c.a, c.b); break;
            // Equip needs a free place: with six cards in the deck it returns false and the chosen
            // card stays in the inventory.
            case Move::Equip: changed = DeckBuilderRule::Equip(deck, inventory, c.a); break;
            case Move::Unequip: changed = DeckBuilderRule::Unequip(deck, inventory, c.a); break;
        }
        EXPECT_EQ(changed, c.changes);
        EXPECT_EQ(Ids(deck), c.deckAfter);
        EXPECT_EQ(Ids(inventory), c.inventoryAfter);
    }
}

TEST(DeckBuilderRuleTest, TheInventoryKeepsOneCardPerIdAndLeavesTheDeckOut) {
    // Sorted by power: 3 (rare), 5, 3 (epic, weaker), 4, 3 (common), 1 (in the deck).
    Cards collection = {Card("3", 1, 50, 50), Card("5", 0, 40, 40), Card("3", 3, 5, 5), Card("4", 0, 20, 20),
                        Card("3", 0, 1, 1), Card("1", 0, 1, 1)};
    // The deck's "1" is a different object from the one in the collection, yet it is left out
    // because the ids match. The input has to be sorted already, since Inventory keeps the order
    // it finds: the epic "3" with 5/5 stays ahead of "5" with 40/40, as it takes over the place of
    // the rare "3".
    const Cards inventory = DeckBuilderRule::Inventory(collection, {Card("1")}, {});
    EXPECT_EQ(Ids(inventory), (std::vector<std::string>{"3", "5", "4"}));
    EXPECT_EQ(inventory[0]->Rarity, 3) << "the higher final rarity takes the first one's place";

    // Card 4 has the highest attack but only 1 health and still comes after 2 and 3 with 30/30, so
    // attack alone does not decide the power. Cards 2 and 3 tie and must not change places.
    Cards unsorted = {Card("1", 0, 1, 1), Card("2", 0, 30, 30), Card("3", 0, 30, 30), Card("4", 0, 50, 1)};
    DeckBuilderRule::SortByPower(unsorted, {});
    EXPECT_EQ(Ids(unsorted), (std::vector<std::string>{"2", "3", "4", "1"})) << "equal powers keep their order";
}

TEST(DeckBuilderRuleTest, AutoFillTakesTheStrongestAndTheFightNeedsThree) {
    Cards collection;
    // Stats rise with the id, so the strongest cards are the last ones and AutoFill cannot pass by
    // taking the front of the list.
    for (int i = 1; i <= 8; ++i) collection.push_back(Card(std::to_string(i), 0, i, i));
    collection.push_back(Card("8", 0, 8, 8));  // two entries of one card may both be equipped
    const Cards deck = DeckBuilderRule::AutoFill(collection, {});
    // Nine entries compete for six places. Unlike Inventory, AutoFill does not merge equal ids, so
    // both 8s are taken and 3 is the first card left out.
    EXPECT_EQ(Ids(deck), (std::vector<std::string>{"8", "8", "7", "6", "5", "4"}));
    EXPECT_EQ(collection.front()->ID, "1") << "the collection keeps its order";
    // A collection smaller than the deck gives a shorter deck without filler, which may then be
    // too small to fight: two cards are refused and three are enough.
    EXPECT_EQ(DeckBuilderRule::AutoFill(Of({"1", "2"}), {}).size(), 2u);
    EXPECT_FALSE(DeckBuilderRule::CanFight(Of({"1", "2"})));
    EXPECT_TRUE(DeckBuilderRule::CanFight(Of({"1", "2", "3"})));
}

}  // namespace
