/*
 * Tests the rarity table behind card packs, from a column of weights to the row a draw lands on.
 * GetColumn supplies the weights for a pack, PickRow maps a number from 1 to the column's sum onto
 * a row, and GetElementsByPercentageFromColumn does four such draws with a generator. The last two
 * tests cover separate lookups by store count and by row.
 */
#include "cards/packs/pack_odds.h"

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>

namespace {

int Sum(const PackOdds::Column& c) { return std::accumulate(c.begin(), c.end(), 0); }

TEST(PackOddsTest, ExtremeDrawsTakeTheFirstAndLastRowsOfPositiveWeight) {
    struct Case {
        int pack;
        // Upper end of the draw range. Columns 3 and 4 add up to 97, so a draw of up to 100 would
        // run past their weights.
        int sum;
        int lowest;   // rarity drawn by a = 1
        int highest;  // rarity drawn by a = column sum
    } const cases[] = {
        {0, 100, 0, 2}, {1, 100, 0, 3}, {2, 100, 0, 4}, {3, 97, 0, 4}, {4, 97, 1, 5}, {5, 100, 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pack);
        const PackOdds::Column column = PackOdds::GetColumn(c.pack);
        EXPECT_EQ(Sum(column), c.sum);
        EXPECT_EQ(PackOdds::PickRow(column, 1), c.lowest);
        EXPECT_EQ(PackOdds::PickRow(column, c.sum), c.highest);
    }
}

TEST(PackOddsTest, EveryDrawOfAColumnLandsOnAWeightInProportion) {
    // Walking every possible draw counts each row exactly its weight: nothing is ever drawn from
    // a row of weight 0 (an Epic pack never yields Ultimate, a Common pack nothing above Unique).
    for (int pack = 0; pack < PackOdds::kRarityCount; ++pack) {
        SCOPED_TRACE(pack);
        const PackOdds::Column column = PackOdds::GetColumn(pack);
        PackOdds::Column hits{};
        for (int a = 1; a <= Sum(column); ++a) ++hits[PackOdds::PickRow(column, a)];
        EXPECT_EQ(hits, column);
    }
}

TEST(PackOddsTest, FourDrawsFromTheGeneratorRepeatForTheSameSeed) {
    platform::SeededRandom a(11), b(11);
    const std::vector<int32_t> first = PackOdds::GetElementsByPercentageFromColumn(3, a);
    EXPECT_EQ(first.size(), 4u);
    EXPECT_EQ(first, PackOdds::GetElementsByPercentageFromColumn(3, b));
    // Generator a simply continues from where it stood. Column 0 has its last positive weight in
    // row 2, so no draw may exceed 2.
    for (int i = 0; i < 200; ++i) {
        for (int32_t r : PackOdds::GetElementsByPercentageFromColumn(0, a)) EXPECT_LE(r, 2);
    }
}

TEST(PackOddsTest, ColumnOutsideTheGridIsAnIndexError) {
    for (int bad : {-1, 6}) {
        try {
            PackOdds::GetColumn(bad);
            // Reached only if GetColumn returned without throwing. The try block is written out
            // because the message text is checked too.
            ADD_FAILURE() << bad;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "Column index is out of range.");
        }
    }
}

TEST(PackOddsTest, StoreCountsOneToTenAndTwentyAreScripted) {
    struct Case {
        int count;
        bool scripted;
    } const cases[] = {{0, false}, {1, true}, {10, true}, {11, false}, {19, false}, {20, true}, {21, false}};
    // The counts 0, 11, 19 and 21 sit just outside the scripted ones and pin down both edges.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(PackOdds::IsScriptedPack(c.count), c.scripted);
    }
}

TEST(PackOddsTest, DuplicateGemsFollowTheFirstIncompleteRow) {
    const int expected[] = {2, 4, 6, 10, 20, 30};
    for (int row = 0; row < 6; ++row) EXPECT_EQ(PackOdds::GetDuplicateGems(row), expected[row]) << row;
    EXPECT_EQ(PackOdds::GetDuplicateGems(6), 0);  // every row complete
    EXPECT_EQ(PackOdds::GetDuplicateGems(-1), 0);
}

}  // namespace
