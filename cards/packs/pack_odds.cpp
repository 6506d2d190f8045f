/*
 * Rolls a pack by weighted draw: GetColumn copies the pack's weights from the grid, then PickRow
 * turns each random number into a card rarity. The caller owns the generator, and every card
 * advances it. The scripted-pack test and duplicate gems are independent, stateless lookups.
 */
#include "cards/packs/pack_odds.h"

#include <numeric>
#include <stdexcept>

namespace {

// kGrid[card rarity][pack rarity].
constexpr int32_t kGrid[PackOdds::kRarityCount][PackOdds::kRarityCount] = {
    {80, 50, 20, 3, 0, 0},    // Common
    {15, 30, 30, 20, 17, 10},  // Rare
    {5, 15, 35, 50, 45, 40},   // Unique
    {0, 5, 14, 22, 32, 40},    // Epic
    {0, 0, 1, 2, 2, 7},        // Legendary
    {0, 0, 0, 0, 1, 3},        // Ultimate
};

constexpr int32_t kDuplicateGems[PackOdds::kRarityCount] = {2, 4, 6, 10, 20, 30};

}  // namespace

PackOdds::Column PackOdds::GetColumn(int32_t columnIndex) {
    if (columnIndex < 0 || columnIndex >= kRarityCount) throw std::out_of_range("Column index is out of range.");
    Column column{};
    for (int32_t row = 0; row < kRarityCount; ++row) column[row] = kGrid[row][columnIndex];
    return column;
}

int32_t PackOdds::PickRow(const Column& column, int32_t a) {
    const int32_t sum = std::accumulate(column.begin(), column.end(), 0);
    if (a < 1) a = 1;
    if (a > sum) a = sum;
    int32_t running = 0;
    for (int32_t row = 0; row < kRarityCount; ++row) {
        running += column[row];
        // For the Epic column 3, 20, 50, 22, 2, 0, a draw of 23 stops at Rare (3 + 20) and 24 goes
        // on to Unique. The weight test matters for an all-zero column, where the clamp leaves a
        // at 0 and row 0 would otherwise match.
        if (column[row] > 0 && running >= a) return row;
    }
    return kRarityCount - 1;  // only for a column of zeros, which the grid has not
}

std::vector<int32_t> PackOdds::GetElementsByPercentageFromColumn(int32_t columnIndex, platform::SeededRandom& random) {
    const Column column = GetColumn(columnIndex);
    const int32_t sum = std::accumulate(column.begin(), column.end(), 0);
    std::vector<int32_t> rarities;
    rarities.reserve(kCardsPerPack);
    // The upper bound is exclusive, hence sum + 1; without it the column's last unit of weight
    // could never be drawn.
    for (int32_t i = 0; i < kCardsPerPack; ++i) rarities.push_back(PickRow(column, random.Next(1, sum + 1)));
    return rarities;
}

bool PackOdds::IsScriptedPack(int32_t countCardBought) {
    return countCardBought == 20 || (countCardBought >= 1 && countCardBought <= 10);
}

int32_t PackOdds::GetDuplicateGems(int32_t firstIncompleteRow) {
    return firstIncompleteRow >= 0 && firstIncompleteRow < kRarityCount ? kDuplicateGems[firstIncompleteRow] : 0;
}
