// LevelTable: the level-row rule, the difficulty picked by a row's type and the default rows.

#include "minigames/level_table.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "minigames/so_lv_diff_sort_card.h"

namespace {

// Pins how a level number becomes a table row and how that row's type picks one of the difficulty
// settings. LevelRowIndex is tested alone first, then through GetDataLevel on a four-row table,
// and last the default rows are counted by type. Levels within the table use the row at level - 1,
// later ones use level modulo the row count, and levels below 1 use the first row.
TEST(LevelTableTest, LevelRowWrapsByLevelModuloRowCount) {
    struct Case {
        int32_t level;
        size_t row;
    };
    // With 50 rows, level 50 is still inside and gets index 49. Level 51 is past the end and gets
    // 51 mod 50 = 1, which is level 2's row, so the first row is skipped until level 100.
    for (const Case& c : {Case{1, 0}, Case{2, 1}, Case{50, 49}, Case{51, 1}, Case{99, 49}, Case{100, 0}, Case{101, 1},
                          Case{0, 0}, Case{-5, 0}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(LevelRowIndex(c.level, 50), c.row);
    }
    EXPECT_EQ(LevelRowIndex(7, 1), 0u);
    // A table without rows has nothing to fall back on and would mean a modulo by zero, so it
    // throws.
    EXPECT_THROW((void)LevelRowIndex(1, 0), std::logic_error);
}

TEST(LevelTableTest, RowTypePicksTheDifficultyAndTutorialRowsPlayEasy) {
    SO_LvData_SortCard table;
    table.so_Easy.timePlay = 1;
    table.so_Normal.timePlay = 2;
    table.so_Hard.timePlay = 3;
    // The types are deliberately not in order of difficulty, so the row's type and not its
    // position must decide. Only the tutorial and easy rows share a setting, hence time 1 for
    // levels 1 and 4.
    table.levelDatas = {{1, ELevelType::Level_Tut}, {2, ELevelType::Level_Normal}, {3, ELevelType::Level_Hard},
                        {4, ELevelType::Level_Easy}};
    EXPECT_EQ(table.GetDataLevel(1).timePlay, 1);
    EXPECT_EQ(table.GetDataLevel(2).timePlay, 2);
    EXPECT_EQ(table.GetDataLevel(3).timePlay, 3);
    EXPECT_EQ(table.GetDataLevel(4).timePlay, 1);
    EXPECT_EQ(table.GetDataLevel(5).timePlay, 2);  // past the end: row 5 mod 4 = 1, level 2's row
}

TEST(LevelTableTest, DefaultTableHoldsFiftyRowsOfTheFixedDifficulties) {
    const std::vector<LevelData> rows = DefaultLevelRows();
    ASSERT_EQ(rows.size(), 50u);
    int easy = 0, normal = 0, hard = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].levelID, static_cast<int32_t>(i + 1));
        // Each comparison adds 1 when true and 0 when false.
        easy += rows[i].eLevelType == ELevelType::Level_Easy;
        normal += rows[i].eLevelType == ELevelType::Level_Normal;
        hard += rows[i].eLevelType == ELevelType::Level_Hard;
    }
    // 4 + 25 + 21 = 50 accounts for all the rows, so none of the default ones is a tutorial row.
    EXPECT_EQ(easy, 4);
    EXPECT_EQ(normal, 25);
    EXPECT_EQ(hard, 21);
    EXPECT_EQ(rows[5].eLevelType, ELevelType::Level_Easy);     // level 6
    EXPECT_EQ(rows[46].eLevelType, ELevelType::Level_Normal);  // level 47
    EXPECT_EQ(rows[49].eLevelType, ELevelType::Level_Hard);    // level 50
}

}  // namespace
