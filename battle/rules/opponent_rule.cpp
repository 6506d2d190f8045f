/*
 * Ranks cards by final rarity and star, and builds an opponent list that mirrors a deck. The
 * answer of WantPlayerWin is meant to be handed to ConfigDataEnemy, where it selects weaker or
 * stronger clones. Both take the same kind of random source, and adding, removing or reordering a
 * draw changes what a seed produces afterwards.
 */
#include "battle/rules/opponent_rule.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>

namespace {

// The int32_t maximum becomes 2^31 as a float, so >= catches each value that would not fit. In
// range the fraction is dropped: 7 x 0.5 gives 3.
int32_t Scaled(int32_t value, float factor) {
    const float v = std::trunc(static_cast<float>(value) * factor);
    if (v >= static_cast<float>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (v <= static_cast<float>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

}  // namespace

std::vector<OpponentRule::CardPtr> OpponentRule::TopHighRarityAndStar(std::vector<CardPtr> cards, std::size_t numberCard,
                                                                      std::span<const RarityStarCardUnpack> upgrades) {
    // Nulls must go before the sort, whose comparator dereferences its arguments. The list is a
    // by-value copy, so the caller's order is untouched.
    std::erase(cards, nullptr);
    std::stable_sort(cards.begin(), cards.end(), [upgrades](const CardPtr& a, const CardPtr& b) {
        const int32_t ra = a->GetRarityFinal(upgrades), rb = b->GetRarityFinal(upgrades);
        if (ra != rb) return ra > rb;
        return a->GetStarFinal(upgrades) > b->GetStarFinal(upgrades);
    });
    if (cards.size() > numberCard) cards.resize(numberCard);
    return cards;
}

bool OpponentRule::WantPlayerWin(int32_t countLose, int32_t defineWinLose, platform::Random& random) {
    const int32_t r1 = random.Range(2, 4);
    // The draw is 2 or 3, so a count of 3 or more passes at once and 2 passes only on a draw of 2.
    // Returning here also skips the second draw.
    if (countLose >= r1) return true;
    const int32_t r2 = random.Range(2, 4);
    // For a row set to 1, a count of -1 passes, -2 passes only when r2 is 3, and -3 or lower
    // fails.
    return defineWinLose == 1 && countLose > -r2;
}

std::vector<OpponentRule::CardPtr> OpponentRule::ConfigDataEnemy(std::span<const CardPtr> equippedCards,
                                                                 std::span<const CardPtr> catalogue, bool wantPlayerWin,
                                                                 int32_t countLose,
                                                                 std::span<const RarityStarCardUnpack> upgrades,
                                                                 platform::Random& random) {
    std::vector<CardPtr> result;
    std::set<std::string> usedEnemyIds;
    for (const CardPtr& p : equippedCards) {
        if (!p) continue;
        const int32_t rarity = p->GetRarityFinal(upgrades);
        std::vector<CardPtr> candidates;
        for (const CardPtr& x : catalogue) {
            // Only the card being mirrored is barred by ID, so the opponent may still receive
            // another card of the player's deck.
            if (x && x->ID != p->ID && !usedEnemyIds.contains(x->ID) && x->GetRarityFinal(upgrades) == rarity) {
                candidates.push_back(x);
            }
        }
        // The second pass drops the rarity condition but still avoids the mirrored card and used
        // IDs.
        if (candidates.empty()) {
            for (const CardPtr& x : catalogue) {
                if (x && x->ID != p->ID && !usedEnemyIds.contains(x->ID)) candidates.push_back(x);
            }
        }
        const CardPtr chosen =
            candidates.empty() ? p : candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))];
        usedEnemyIds.insert(chosen->ID);

        // The chosen card is shared with the catalogue or the deck, so the new values are written
        // to a clone.
        CardPtr e = chosen->Clone();
        if (wantPlayerWin) {
            if (random.Value() < 0.6f) {
                // The reduction is 0..2, so Star 2 can fall to 0 and is lifted to 1.
                e->Star = std::max(1, p->Star - random.Range(0, 3));
            } else {
                e->Star = p->Star;
            }
            e->HP = Scaled(p->HP, random.Range(0.5f, 0.9f));
            e->ATK = Scaled(p->ATK, random.Range(0.5f, 0.9f));
        } else {
            e->Star = std::min(kMaxStar, p->Star + 1 + (countLose < -2 ? 1 : 0));
            // The two bonuses start at different counts: -3 adds only the extra star, while -4
            // also raises the factor to 1.4..1.7. Sharing m scales HP and ATK alike.
            const float m = random.Range(1.1f, 1.4f) + (countLose < -3 ? 0.3f : 0.0f);
            e->HP = Scaled(p->HP, m);
            e->ATK = Scaled(p->ATK, m);
        }
        result.push_back(std::move(e));
    }
    return result;
}
