// Folder cards/packs: what a card pack holds: the rarity odds, the scripted first packs, the card picked
// for a slot and the packs rolled in advance. Road: CardDataManager's pack draws call these rules.
//
// PackOdds: the odds of card packs, over values. A pack holds four cards; each card's rarity is
// drawn from the column of the pack's rarity in a fixed 6 x 6 grid of integer weights (rows: card
// rarity Common..Ultimate). Draws are made over each column's own sum (the Epic and Legendary
// columns sum to 97), so a weight of 0 is never drawn. The first packs bought in the card store
// are scripted instead of drawn, and a card already owned pays gems by the first shelf row of the
// collection that is not complete.
//
//   platform::SeededRandom rng(7);
//   std::vector<int32_t> rarities = PackOdds::GetElementsByPercentageFromColumn(3, rng);  // Epic pack
//   bool scripted = PackOdds::IsScriptedPack(countCardBought);
//   int32_t gems = PackOdds::GetDuplicateGems(firstIncompleteRow);
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/seeded_random.h"

class PackOdds {
public:
    static constexpr int32_t kRarityCount = 6;
    static constexpr int32_t kCardsPerPack = 4;
    using Column = std::array<int32_t, kRarityCount>;

    // The weights of one pack rarity's column, in card-rarity order. A column outside 0..5 is a
    // programming fault: std::out_of_range "Column index is out of range.".
    static Column GetColumn(int32_t columnIndex);

    // The card rarity that a draw `a` in [1, sum of the column] lands on: the first row whose
    // running total reaches `a`. Draws outside that range are clamped into it.
    static int32_t PickRow(const Column& column, int32_t a);

    // Four card rarities drawn from the column, in draw order; each draw is uniform in
    // [1, column sum] from `random`.
    static std::vector<int32_t> GetElementsByPercentageFromColumn(int32_t columnIndex, platform::SeededRandom& random);

    // Whether the pack opened while `countCardBought` store packs have been bought is scripted:
    // counts 1..10 and exactly 20.
    static bool IsScriptedPack(int32_t countCardBought);

    // Gems for a duplicate card when `firstIncompleteRow` (0..5) is the first shelf row of the
    // current collection not yet complete: 2, 4, 6, 10, 20, 30; 0 for any other value (every row
    // complete).
    static int32_t GetDuplicateGems(int32_t firstIncompleteRow);
};
