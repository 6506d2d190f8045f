// The generated leaderboard: the top three, the window around the player and the re-ranking after
// small and large score changes.
#include "battle/rules/leaderboard_rule.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/leaderboard/custom_data_rank.h"

namespace {

using Rows = std::vector<DataUser>;

LeaderboardRule::Player Me(int32_t score, int32_t rank = 4000) { return {"Mira", "fr", "7", score, rank}; }

// The window's shape after any change: 100 rows, the player at 50 with `rank`, numbers counting up
// by one, points never rising down the list (the player's neighbours ordered around it), every
// avatar one of the 31 pictures.
void ExpectWellFormed(const Rows& rows, int32_t score, int32_t rank) {
    ASSERT_EQ(rows.size(), 100u);
    EXPECT_EQ(rows[50].name, "Mira");
    EXPECT_EQ(rows[50].rankPoint, score);
    EXPECT_EQ(rows[50].stt, rank);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(rows[i].stt, rank - 50 + static_cast<int32_t>(i));
        const int avatar = std::stoi(rows[i].avartar);
        EXPECT_TRUE(avatar >= 1 && avatar <= 31) << rows[i].avartar;
        EXPECT_EQ(CustomDataRank::AvatarSprite(rows[i].avartar), "Avartar/" + rows[i].avartar);
    }
    for (size_t i = 0; i < 50; ++i) EXPECT_GE(rows[i].rankPoint, score) << "row " << i << " above the player";
    for (size_t i = 51; i < 100; ++i) EXPECT_LE(rows[i].rankPoint, score) << "row " << i << " below the player";
}

TEST(CustomDataRankTest, TheTableHasItsSizesAndNamesFitTheNameEntry) {
    const CustomDataRank table;
    EXPECT_EQ(table.listFlag.size(), 197u);
    EXPECT_EQ(table.listName.size(), 289u);
    EXPECT_EQ(std::set<std::string>(table.listName.begin(), table.listName.end()).size(), 289u);
    for (const std::string& name : table.listName) EXPECT_TRUE(name.size() >= 3 && name.size() <= 11) << name;
    for (const std::string& flag : table.listFlag) EXPECT_EQ(flag.size(), 2u) << flag;
    EXPECT_NE(std::find(table.listFlag.begin(), table.listFlag.end(), "us"), table.listFlag.end());
    EXPECT_EQ(CustomDataRank::AvatarSprite(""), "Avartar/1");
    EXPECT_EQ(CustomDataRank::AvatarSprite("32"), "Avartar/1");
    EXPECT_EQ(CustomDataRank::AvatarSprite("31"), "Avartar/31");
}

TEST(LeaderboardRuleTest, TopThreeFallStrictlyWithinTheirRange) {
    const CustomDataRank table;
    for (uint32_t seed = 0; seed < 200; ++seed) {
        platform::Random random(seed);
        const auto top = LeaderboardRule::MakeTopRank(table, random);
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_GT(top[0].rankPoint, top[1].rankPoint);
        EXPECT_GT(top[1].rankPoint, top[2].rankPoint);
        EXPECT_LE(top[0].rankPoint, 9999);
        EXPECT_GE(top[2].rankPoint, 8002);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(top[static_cast<size_t>(i)].stt, i + 1);
    }
}

TEST(LeaderboardRuleTest, TheWindowSurroundsThePlayer) {
    const CustomDataRank table;
    platform::Random random(3);
    const Rows rows = LeaderboardRule::MakeWindow(Me(140), table, random);
    ExpectWellFormed(rows, 140, 4000);
    EXPECT_GE(rows[49].rankPoint, 140);
    EXPECT_LE(rows[49].rankPoint, 144);
    EXPECT_GE(rows[51].rankPoint, 130);
    EXPECT_LE(rows[51].rankPoint, 134);
    EXPECT_EQ(rows[0].stt, 3950);
}

struct RerankCase {
    const char* label;
    int32_t from, to;
    int32_t rankChange;  // the player's new rank minus the old one; -999: the rows say
};

TEST(LeaderboardRuleTest, ReRankingMovesThePlayerAndKeepsItsRowAtFifty) {
    // Rows above hold s + 245 - 5i + (0..4) points: a rise of 20 passes 3 to 4 rows, one of 400
    // passes every row above (50), a fall of 300 every row below (49).
    const RerankCase cases[] = {
        {"no change", 500, 500, 0},
        {"a rise of 20", 500, 520, -999},
        {"a rise past the whole upper half", 500, 900, -50},
        {"a rise far past it", 500, 50000, -50},
        {"a fall of 20", 500, 480, -999},
        {"a fall past the whole lower half", 500, 200, 49},
        {"a fall to zero", 500, 0, 49},
    };
    const CustomDataRank table;
    for (const RerankCase& c : cases) {
        SCOPED_TRACE(c.label);
        platform::Random random(11);
        Rows rows = LeaderboardRule::MakeWindow(Me(c.from), table, random);
        const Rows before = rows;
        const int32_t rank = LeaderboardRule::UpdateRank(rows, c.to, table, random);
        int32_t expected = 4000;
        if (c.rankChange == -999) {
            // Exactly the rows whose points lie strictly between the two scores are passed.
            int passed = 0;
            for (const DataUser& row : before) {
                if (row.name == "Mira" && row.stt == 4000) continue;
                if (c.to > c.from && row.rankPoint < c.to && row.rankPoint >= c.from && row.stt < 4000) ++passed;
                if (c.to < c.from && row.rankPoint > c.to && row.rankPoint <= c.from && row.stt > 4000) ++passed;
            }
            ASSERT_GT(passed, 0);
            expected += c.to > c.from ? -passed : passed;
        } else {
            expected += c.rankChange;
        }
        EXPECT_EQ(rank, expected);
        ExpectWellFormed(rows, c.to, expected);
        if (c.to < c.from) {
            for (const DataUser& row : rows) EXPECT_GE(row.rankPoint, 0) << "rank " << row.stt;
        }
    }
}

TEST(LeaderboardRuleTest, ReRankingTwiceWithoutAChangeLeavesEveryRow) {
    const CustomDataRank table;
    platform::Random random(5);
    Rows rows = LeaderboardRule::MakeWindow(Me(60), table, random);
    LeaderboardRule::UpdateRank(rows, 100, table, random);
    const Rows settled = rows;
    LeaderboardRule::UpdateRank(rows, 100, table, random);
    EXPECT_EQ(rows, settled);
}

}  // namespace
