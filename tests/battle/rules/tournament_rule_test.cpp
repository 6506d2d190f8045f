/*
 * Checks the tournament's arithmetic on plain values, with no scene or dialogs. AfterResult takes
 * the counters and returns the new ones, so a run of battles is played by feeding each result into
 * the next call. RowOf picks the table row from the play counter, the level counter and the rows,
 * and DurationSeconds turns two clock readings into whole seconds.
 */
#include "battle/rules/tournament_rule.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// TimePlay equals the row's place counted from 1, so a test can tell which row was picked from
// that field alone.
std::vector<DataGameBattle> Rows(int n) {
    std::vector<DataGameBattle> rows;
    for (int i = 1; i <= n; ++i) rows.push_back(DataGameBattle{i, i % 2, 20, {}});
    return rows;
}

TEST(TournamentRuleTest, ScoreNeverBelowZeroAndCountersMoveByResult) {
    struct Case {
        const char* label;
        int32_t score;
        bool win;
        int32_t after;
    };
    // A win adds 20 and a loss takes 5: 1190 becomes 1210 and 100 becomes 95, while 3 - 5 stops at
    // 0.
    const Case cases[] = {{"a loss at 3 stops at 0", 3, false, 0},
                          {"a loss at 0 stays 0", 0, false, 0},
                          {"a win at 1190", 1190, true, 1210},
                          {"a loss at 100", 100, false, 95}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TournamentCounters before;
        before.score = c.score;
        const TournamentCounters after = TournamentRule::AfterResult(before, c.win, 30);
        EXPECT_EQ(after.score, c.after);
        EXPECT_EQ(after.plays, 1);
        EXPECT_EQ(after.wins, c.win ? 1 : 0);
        EXPECT_EQ(after.countTimePlay, 2);
        EXPECT_EQ(after.countLose, c.win ? -1 : 1);
    }
    TournamentCounters c;
    c = TournamentRule::AfterResult(c, true, 30);
    c = TournamentRule::AfterResult(c, true, 30);
    EXPECT_EQ(c.countLose, -2) << "two wins";
    c = TournamentRule::AfterResult(c, false, 30);
    EXPECT_EQ(c.countLose, -1);
}

TEST(TournamentRuleTest, ThirtyRowsThenTheRowsFromFifteenInTurn) {
    const std::vector<DataGameBattle> rows = Rows(30);
    TournamentCounters c;
    std::vector<int32_t> played;
    for (int battle = 1; battle <= 34; ++battle) {
        // The row is read before AfterResult moves the counters; the other way round, each battle
        // would see the next one's row.
        const DataGameBattle* row = TournamentRule::RowOf(rows, c.countTimePlay, c.currLevel);
        ASSERT_NE(row, nullptr) << "battle " << battle;
        played.push_back(row->TimePlay);
        c = TournamentRule::AfterResult(c, battle % 3 == 0, rows.size());
        if (battle == 30) {
            EXPECT_EQ(c.currLevel, 29);
        }
    }
    for (int battle = 1; battle <= 30; ++battle) EXPECT_EQ(played[battle - 1], battle);
    // Battle 31 (index 30) goes back to row 29, not to row 1; after row 30 the turn starts again
    // at 15.
    EXPECT_EQ(played[30], 29);
    EXPECT_EQ(played[31], 30);
    EXPECT_EQ(played[32], 15);
    EXPECT_EQ(played[33], 16);
}

TEST(TournamentRuleTest, NoRowForAPlayNumberNotInTheTableAndWholeSecondsOfDuration) {
    EXPECT_EQ(TournamentRule::RowOf({}, 1, 15), nullptr);
    // 51.9 - 10.0 is 41.9, and the fraction is cut, not rounded up to 42.
    EXPECT_EQ(TournamentRule::DurationSeconds(10.0, 51.9), 41);
    EXPECT_EQ(TournamentRule::DurationSeconds(10.0, 9.0), 0) << "a clock that went back";
}

}  // namespace
