// DeckBuilderRule: the deck builder's list moves as plain functions over card lists, so the
// screen only keeps its tiles in step with them.
//
//   DeckBuilderRule::SortByPower(collection, upgrades);                 // final ATK + HP, highest first
//   auto inventory = DeckBuilderRule::Inventory(collection, deck, upgrades);
//   DeckBuilderRule::Swap(deck, inventory, equippedId, chosenId);       // the chosen card takes its place
//
// A card's numeric id is Utilities::ConvertID of its text id (1 for a text that is not a number);
// a card matches a numeric id when its text id is that number's decimal text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "cards/catalogue/card_data_so.h"
#include "cards/progress/rarity_star_card_unpack.h"

class DeckBuilderRule {
public:
    using CardPtr = std::shared_ptr<CardDataSO>;
    using Cards = std::vector<CardPtr>;
    using Upgrades = std::span<const RarityStarCardUnpack>;

    static constexpr size_t kMaxCardInDeck = 6;
    static constexpr size_t kMinCardsToFight = 3;

    static int32_t NumericId(const CardDataSO& card);
    static bool Matches(const CardDataSO& card, int32_t numericId);
    // Final attack plus final health.
    static int32_t Power(const CardDataSO& card, Upgrades upgrades);
    // In place, highest power first; equal powers keep their order.
    static void SortByPower(Cards& cards, Upgrades upgrades);
    // One card per numeric id not in the deck, walking `sortedCollection` in order: the first card
    // of an id stays, a later one of a strictly higher final rarity replaces it in its place.
    static Cards Inventory(const Cards& sortedCollection, const Cards& deck, Upgrades upgrades);
    // The first deck card matching `equippedId` gives its place to the first inventory card
    // matching `chosenId` and goes to the end of the inventory; false (nothing changed) when
    // either is missing.
    static bool Swap(Cards& deck, Cards& inventory, int32_t equippedId, int32_t chosenId);
    // The first inventory card matching `chosenId` moves to the end of the deck; false when
    // there is none or the deck is full.
    static bool Equip(Cards& deck, Cards& inventory, int32_t chosenId);
    // The first deck card matching `id` moves to the end of the inventory; false when none.
    static bool Unequip(Cards& deck, Cards& inventory, int32_t id);
    // The strongest cards of the collection, at most a deck's worth, taken as they come (two
    // entries of one card can both be picked); the collection keeps its order.
    static Cards AutoFill(const Cards& collection, Upgrades upgrades);
    // Three cards or more.
    static bool CanFight(const Cards& deck) { return deck.size() >= kMinCardsToFight; }
};
