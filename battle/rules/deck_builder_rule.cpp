/*
 * Moves shared card pointers between a deck list and an inventory list, and derives either list
 * from a collection. Inventory follows the order of the list it is given, so SortByPower comes
 * first when the result should run by power. Swap, Equip and Unequip then edit both lists in
 * place, finding cards through FirstMatch and changing nothing when a lookup fails. Cards returned
 * to the inventory go to its end, so its power order does not survive a move.
 */
#include "battle/rules/deck_builder_rule.h"

#include <algorithm>
#include <set>
#include <string>

#include "framework/utils/utilities.h"

namespace {

// Returns an iterator into the caller's own list, end() when nothing matches, so the caller can
// overwrite or erase through it. Null entries are passed over before Matches dereferences them.
template <class List>
auto FirstMatch(List& cards, int32_t id) {
    return std::find_if(cards.begin(), cards.end(),
                        [id](const DeckBuilderRule::CardPtr& c) { return c && DeckBuilderRule::Matches(*c, id); });
}

}  // namespace

int32_t DeckBuilderRule::NumericId(const CardDataSO& card) { return Tolm::Utils::Utilities::ConvertID(card.ID); }

// The comparison is on text, so an ID of "07" does not match 7.
bool DeckBuilderRule::Matches(const CardDataSO& card, int32_t numericId) { return card.ID == std::to_string(numericId); }

int32_t DeckBuilderRule::Power(const CardDataSO& card, Upgrades upgrades) {
    return card.GetAtkFinal(upgrades) + card.GetHpFinal(upgrades);
}

void DeckBuilderRule::SortByPower(Cards& cards, Upgrades upgrades) {
    // The comparator dereferences both pointers, so the list must hold no null; AutoFill filters
    // them out before sorting.
    std::stable_sort(cards.begin(), cards.end(), [upgrades](const CardPtr& a, const CardPtr& b) {
        return Power(*a, upgrades) > Power(*b, upgrades);
    });
}

DeckBuilderRule::Cards DeckBuilderRule::Inventory(const Cards& sortedCollection, const Cards& deck, Upgrades upgrades) {
    std::set<int32_t> equipped;
    for (const CardPtr& card : deck)
        if (card) equipped.insert(NumericId(*card));
    Cards kept;
    for (const CardPtr& card : sortedCollection) {
        if (!card) continue;
        const int32_t id = NumericId(*card);
        if (equipped.count(id)) continue;
        // Ids 4, 9, 4 with rarities 1, 2, 3 end as the third card followed by the 9.
        auto same = std::find_if(kept.begin(), kept.end(), [id](const CardPtr& k) { return NumericId(*k) == id; });
        if (same == kept.end()) {
            kept.push_back(card);
        } else if (card->GetRarityFinal(upgrades) > (*same)->GetRarityFinal(upgrades)) {
            *same = card;
        }
    }
    return kept;
}

bool DeckBuilderRule::Swap(Cards& deck, Cards& inventory, int32_t equippedId, int32_t chosenId) {
    auto slot = FirstMatch(deck, equippedId);
    auto chosen = FirstMatch(inventory, chosenId);
    if (slot == deck.end() || chosen == inventory.end()) return false;
    // The outgoing card is saved before its slot is overwritten. The erase precedes the push_back
    // because growing the vector could invalidate chosen.
    CardPtr replaced = *slot;
    *slot = *chosen;
    inventory.erase(chosen);
    inventory.push_back(std::move(replaced));
    return true;
}

bool DeckBuilderRule::Equip(Cards& deck, Cards& inventory, int32_t chosenId) {
    auto chosen = FirstMatch(inventory, chosenId);
    if (chosen == inventory.end() || deck.size() >= kMaxCardInDeck) return false;
    // The pointer is copied into the deck first, since the erase invalidates chosen.
    deck.push_back(*chosen);
    inventory.erase(chosen);
    return true;
}

bool DeckBuilderRule::Unequip(Cards& deck, Cards& inventory, int32_t id) {
    auto card = FirstMatch(deck, id);
    if (card == deck.end()) return false;
    inventory.push_back(*card);
    deck.erase(card);
    return true;
}

DeckBuilderRule::Cards DeckBuilderRule::AutoFill(const Cards& collection, Upgrades upgrades) {
    Cards candidates;
    for (const CardPtr& card : collection)
        if (card) candidates.push_back(card);
    SortByPower(candidates, upgrades);
    if (candidates.size() > kMaxCardInDeck) candidates.resize(kMaxCardInDeck);
    return candidates;
}
