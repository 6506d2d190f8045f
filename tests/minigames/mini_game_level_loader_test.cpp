// MiniGameLevelLoader: the shipped tables load; a bad table fails the whole load naming file,
// line and field.

#include "minigames/mini_game_level_loader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks how CSV texts become the level tables of the memorize, combine and sort games. The
// constants form a small valid set that Good bundles; one test reads it back column by column, and
// another breaks one table at a time and expects an error that names the file, line and field. The
// remaining tests run the loader on real folders, once on the project's data and once on a path
// with no data. A result's tables may be read only after ok() has been asserted.
constexpr const char* kLevels = "levelID,eLevelType\n1,Level_Easy\n2,Level_Hard\n3,1\n";
// The Normal row plays 61 seconds and the Easy row 60, so a loader that mixed up the two rows
// would be caught by the time alone.
constexpr const char* kMem =
    "eLevelType,minPair,maxPair,minClass,maxClass,timePlay\n"
    "Level_Easy,2,3,2,3,60\nLevel_Normal,3,4,2,3,61\nLevel_Hard,4,6,3,4,75\n";
// Upper ends are exclusive in this table: minCard 2 with maxCard 3 can draw only 2, and equal ends
// would leave nothing to draw.
constexpr const char* kCombine =
    "eLevelType,minCard,maxCard,minClass,maxClass,timePlay\n"
    "Level_Easy,2,3,2,3,60\nLevel_Normal,2,4,2,3,60\nLevel_Hard,3,5,2,4,75\n";
// The rows keep the class count at or below the stack count: Hard has 3 classes and at least 4
// stacks. The bad cases below edit exact pieces of this text, so changing a row here means
// changing their search strings too.
constexpr const char* kSort =
    "eLevelType,minClass,maxClass,minCardWithClass,maxCardWithClass,minHolder,maxHolder,minStack,maxStack,"
    "minCardInStack,maxCardInStack,minClassInStack,maxClassInStack,timePlay\n"
    "Level_Easy,2,2,10,10,6,6,4,6,4,10,1,2,60\n"
    "Level_Normal,2,3,10,10,6,6,4,6,4,10,1,2,60\n"
    "Level_Hard,3,3,10,10,6,6,4,6,4,10,1,2,90\n";

// The initialisers go in pairs of level list and difficulty table: memorize, combine, sort. The
// three games share one level list. The bundle is returned by value, so each bad case edits a copy
// of its own.
MiniGameLevelTexts Good() { return {kLevels, kMem, kLevels, kCombine, kLevels, kSort}; }

TEST(MiniGameLevelLoaderTest, ShippedTablesLoad) {
    const std::filesystem::path data = std::filesystem::path(CARDGAME_SOURCE_DIR) / "data";
    // Check takes the data folder itself, while Load below takes its "minigames" subfolder.
    const platform::Status status = MiniGameLevelLoader::Check(data);
    ASSERT_TRUE(status.ok()) << status.error().message;
    platform::Result<MiniGameLevelTables> tables = MiniGameLevelLoader::Load(data / "minigames");
    ASSERT_TRUE(tables.ok());
    EXPECT_EQ(tables->sortCard.levelDatas.size(), 50u);
    EXPECT_EQ(tables->sortCard.GetDataLevel(5).timePlay, 90);  // level 5 is hard
}

TEST(MiniGameLevelLoaderTest, ReadsEveryColumnIntoItsAsset) {
    // The "d" stands for the folder and shows up only as the path prefix in error messages; the
    // texts are already in memory.
    platform::Result<MiniGameLevelTables> tables = MiniGameLevelLoader::LoadFromTexts(Good(), "d");
    ASSERT_TRUE(tables.ok()) << tables.error().message;
    EXPECT_EQ(tables->memCard.levelDatas.size(), 3u);
    // The third level row gives its type as the number 1 while the others use names, so both
    // spellings have to be read.
    EXPECT_EQ(tables->memCard.levelDatas[2].eLevelType, ELevelType::Level_Normal);  // written as 1
    EXPECT_EQ(tables->memCard.so_Normal.timePlay, 61);
    EXPECT_EQ(tables->memCard.so_Hard.maxPair, 6);
    EXPECT_EQ(tables->combineCard.so_Hard.eLevelType, ELevelType::Level_Hard);
    EXPECT_EQ(tables->combineCard.so_Hard.maxClass, 4);
    EXPECT_EQ(tables->sortCard.so_Hard.minClass, 3);
    EXPECT_EQ(tables->sortCard.so_Normal.maxStack, 6);
}

TEST(MiniGameLevelLoaderTest, BadTablesFailTheWholeLoadNamingFileLineAndField) {
    struct Case {
        const char* label;
        MiniGameLevelTexts texts;
        const char* expected;
    };
    // Each case below starts from the good set and spoils a single table, so the expected error
    // can come from that table only.
    MiniGameLevelTexts emptyLevels = Good();
    emptyLevels.memorizeLevels = "levelID,eLevelType\n";
    MiniGameLevelTexts outOfOrder = Good();
    outOfOrder.combineLevels = "levelID,eLevelType\n1,Level_Easy\n3,Level_Hard\n";
    MiniGameLevelTexts unknownType = Good();
    unknownType.sortLevels = "levelID,eLevelType\n1,Level_Easy\n2,Level_Medium\n";
    // A difficulty that is absent has no row to point at, so its message carries no line number.
    MiniGameLevelTexts missingHard = Good();
    missingHard.memorizeDifficulty = "eLevelType,minPair,maxPair,minClass,maxClass,timePlay\nLevel_Easy,2,3,2,3,60\n"
                                     "Level_Normal,2,3,2,3,60\n";
    MiniGameLevelTexts twice = Good();
    twice.memorizeDifficulty = "eLevelType,minPair,maxPair,minClass,maxClass,timePlay\nLevel_Easy,2,3,2,3,60\n"
                               "Level_Normal,2,3,2,3,60\nLevel_Easy,2,3,2,3,60\n";
    // Normal and Hard are missing here too, but the error of the row that is present is the one
    // reported.
    MiniGameLevelTexts tutRow = Good();
    tutRow.memorizeDifficulty = "eLevelType,minPair,maxPair,minClass,maxClass,timePlay\nLevel_Tut,2,3,2,3,60\n";
    MiniGameLevelTexts combineEmptyRange = Good();  // exclusive upper end equal to the lower: nothing to draw
    combineEmptyRange.combineDifficulty = "eLevelType,minCard,maxCard,minClass,maxClass,timePlay\n"
                                          "Level_Easy,2,2,2,3,60\nLevel_Normal,2,4,2,3,60\nLevel_Hard,3,5,2,4,75\n";
    MiniGameLevelTexts sortReversed = Good();
    std::string sortText = kSort;
    // The search text is 30 characters long, the same as the count, so only maxStack changes, from
    // 6 to 2. If the text were not found, replace would throw.
    sortText.replace(sortText.find("Level_Normal,2,3,10,10,6,6,4,6"), 30, "Level_Normal,2,3,10,10,6,6,4,2");
    sortReversed.sortDifficulty = sortText;
    // The sort board generator needs 2 <= classes <= stacks.
    MiniGameLevelTexts sortOneClass = Good();
    std::string oneClass = kSort;
    oneClass.replace(oneClass.find("Level_Easy,2,2"), 14, "Level_Easy,1,2");
    sortOneClass.sortDifficulty = oneClass;
    MiniGameLevelTexts sortFewStacks = Good();
    std::string fewStacks = kSort;
    // Two stacks and three classes are compared across fields: the message blames maxClass and
    // quotes minStack, unlike the plain range errors.
    fewStacks.replace(fewStacks.find("Level_Hard,3,3,10,10,6,6,4,6"), 28, "Level_Hard,3,3,10,10,6,6,2,6");
    sortFewStacks.sortDifficulty = fewStacks;
    MiniGameLevelTexts badNumber = Good();
    badNumber.combineDifficulty = "eLevelType,minCard,maxCard,minClass,maxClass,timePlay\n"
                                  "Level_Easy,2,3,2,3,sixty\n";
    MiniGameLevelTexts tooManyClasses = Good();
    tooManyClasses.memorizeDifficulty = "eLevelType,minPair,maxPair,minClass,maxClass,timePlay\n"
                                        "Level_Easy,2,3,2,7,60\n";
    MiniGameLevelTexts unknownColumn = Good();
    unknownColumn.sortLevels = "levelID,eLevelType,note\n1,Level_Easy,x\n";
    MiniGameLevelTexts missingColumn = Good();
    missingColumn.combineDifficulty = "eLevelType,minCard,maxCard,minClass,maxClass\nLevel_Easy,2,3,2,3\n";

    const Case cases[] = {
        {"empty level table", emptyLevels, "d/memorize_levels.csv: field 'levelID': the level table has no rows"},
        {"level out of order", outOfOrder, "d/combine_levels.csv:3: field 'levelID': level 3 where level 2 is expected"},
        {"unknown type", unknownType, "d/sort_levels.csv:3: field 'eLevelType': 'Level_Medium' is not a known value"},
        {"difficulty missing", missingHard, "d/memorize_difficulty.csv: field 'eLevelType': no Level_Hard row"},
        {"difficulty twice", twice, "d/memorize_difficulty.csv:4: field 'eLevelType': difficulty given twice"},
        {"tutorial difficulty", tutRow, "d/memorize_difficulty.csv:2: field 'eLevelType': Level_Tut plays on"},
        {"empty exclusive range", combineEmptyRange, "d/combine_difficulty.csv:2: field 'maxCard': '2' is not in 3..21"},
        {"reversed range", sortReversed, "d/sort_difficulty.csv:3: field 'maxStack': '2' is not in 4..20"},
        {"sort with one class", sortOneClass, "d/sort_difficulty.csv:2: field 'minClass': '1' is not in 2..6"},
        {"sort classes above its stacks", sortFewStacks,
         "d/sort_difficulty.csv:4: field 'maxClass': 3 classes need as many stacks, but minStack is 2"},
        {"not a number", badNumber, "d/combine_difficulty.csv:2: field 'timePlay': 'sixty' is not a whole number"},
        {"too many classes", tooManyClasses, "d/memorize_difficulty.csv:2: field 'maxClass': '7' is not in 2..6"},
        {"unknown column", unknownColumn, "d/sort_levels.csv:1: field 'note': unknown column"},
        {"missing column", missingColumn, "d/combine_difficulty.csv:1: field 'timePlay': column missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        platform::Result<MiniGameLevelTables> tables = MiniGameLevelLoader::LoadFromTexts(c.texts, "d");
        ASSERT_FALSE(tables.ok());
        EXPECT_EQ(tables.error().code, platform::ErrorCode::Parse);
        // The expected text is searched for inside the message, so it may be a fragment, as with
        // the tutorial difficulty. The whole message is printed when the search fails.
        EXPECT_NE(tables.error().message.find(c.expected), std::string::npos) << tables.error().message;
    }
}

TEST(MiniGameLevelLoaderTest, MissingFileFailsTheCheck) {
    // The folder does not exist, so all the tables are absent; the message has to name at least
    // the memorize level list.
    const platform::Status status = MiniGameLevelLoader::Check(std::filesystem::path(CARDGAME_SOURCE_DIR) / "no-such-data");
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.error().message.find("memorize_levels.csv"), std::string::npos) << status.error().message;
}

}  // namespace
