/*
 * Checks how the tournament's table is read from CSV, both from the data folder and from text made
 * here. Loading gives either the rows or an error, so each test looks at ok() before it reads one
 * or the other. The name passed with the text appears in the error message, followed by the line
 * and the field where a single line is to blame.
 */
#include "battle/tournament/battle_rows_loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using ::testing::HasSubstr;

std::string Rows(int count, const std::string& extra = "") {
    std::string text = "TimePlay,DefineWinLose,Score,Gold,Gem\n";
    for (int i = 1; i <= count; ++i) text += std::to_string(i) + "," + std::to_string(i % 2) + ",20,15,3\n";
    return text + extra;
}

TEST(BattleRowsLoaderTest, TheShippedTableHasAtLeastFifteenRowsInPlayOrder) {
    const auto rows = BattleRowsLoader::Load(std::filesystem::path(CARDGAME_SOURCE_DIR) / "data" / "battle");
    ASSERT_TRUE(rows.ok()) << rows.error().message;
    const auto& list = (*rows)->dataGameBattles;
    ASSERT_GE(list.size(), 15u);
    // RowOf looks rows up by play number, so the numbers must run from 1 without a gap.
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].TimePlay, static_cast<int32_t>(i) + 1);
}

TEST(BattleRowsLoaderTest, ReadsTheColumnsInAnyOrder) {
    std::string text = "Gem,Gold,Score,DefineWinLose,TimePlay\n";
    for (int i = 1; i <= 15; ++i) text += "4,30,20,1," + std::to_string(i) + "\n";
    const auto rows = BattleRowsLoader::LoadFromText(text, "rows.csv");
    ASSERT_TRUE(rows.ok()) << rows.error().message;
    // Index 3 is play 4. The reward is gold first and then gems, {30, 4}, although the text has
    // the gem column first.
    EXPECT_EQ((*rows)->dataGameBattles[3], (DataGameBattle{4, 1, 20, {30, 4}}));
}

TEST(BattleRowsLoaderTest, RefusesTablesTheTournamentCannotPlay) {
    struct Case {
        const char* label;
        std::string text;
        const char* message;
    };
    std::string gap = Rows(15);
    gap.replace(gap.find("\n7,"), 3, "\n8,");
    const Case cases[] = {
        {"too few rows: later battles would find no row", Rows(14), "rows.csv: field 'TimePlay': 14 rows; at least 15"},
        {"a gap in the play numbers", gap, "rows.csv:8: field 'TimePlay': 8 but the rows must run 1, 2, ... in order: 7"},
        {"a lean that is neither 0 nor 1", Rows(15, "16,2,20,15,3\n"), "rows.csv:17: field 'DefineWinLose'"},
        {"a negative reward", Rows(15, "16,1,20,-1,3\n"), "rows.csv:17: field 'Gold'"},
        {"a word for a number", Rows(15, "16,1,twenty,15,3\n"), "rows.csv:17: field 'Score'"},
        {"a missing column", "TimePlay,DefineWinLose,Score,Gold\n1,1,20,15\n", "rows.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const auto rows = BattleRowsLoader::LoadFromText(c.text, "rows.csv");
        ASSERT_FALSE(rows.ok());
        EXPECT_THAT(rows.error().message, HasSubstr(c.message));
    }
}

}  // namespace
