// DataMiniGameManager: stored keys and defaults, seconds played, the star reward table and the
// level time of each game.

#include "minigames/data_mini_game_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/engine.h"
#include "platform/prefs.h"

namespace {

// Checks the mini-game store from both sides: values go in through its setters or straight through
// platform::Prefs and are read back through the other, which pins key names as well as results.
// The fixture starts an engine and then adds the store to a fresh object. Reward tests choose the
// table row by writing the saved rarity; time tests change the store's level tables in memory and
// let the saved level choose the row.
class DataMiniGameManagerTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so the engine must stay above the store: the
    // object that carries the store is created while the engine is already running.
    platform::Engine engine;
    DataMiniGameManager* data = platform::GameObject::Create("Store")->AddComponent<DataMiniGameManager>();
};

// A plain TEST with its own engine, because the fixture would already have put a store in the
// scene.
TEST(DataMiniGameManagerLookupTest, LookingUpBeforeTheSceneMadeTheStoreRefusesAndMakesNothing) {
    platform::Engine engine;
    EXPECT_THROW(DataMiniGameManager::Instance(), std::logic_error);
    // The throw alone would not show that the lookup left nothing behind, so the scene is searched
    // as well.
    EXPECT_TRUE(engine.FindObjectsOfType<DataMiniGameManager>(true).empty());
}

TEST_F(DataMiniGameManagerTest, PropertiesStartAtTheirDefaultsAndWriteTheirOwnKeys) {
    using M = DataMiniGameManager;
    // The accessors are held as member function pointers wrapped in std::function, so one loop can
    // call any pair on the store by passing it as the first argument.
    struct Case {
        const char* key;
        int32_t defaultValue;
        std::function<int32_t(const M&)> get;
        std::function<void(M&, int32_t)> set;
    };
    const Case cases[] = {
        {"card_evolution", 1, &M::CardEvolutionLevel, &M::SetCardEvolutionLevel},
        {"mem_card_level", 1, &M::MemCardLevel, &M::SetMemCardLevel},
        {"combine_card_level", 1, &M::CombineCardLevel, &M::SetCombineCardLevel},
        {"sort_card_level", 1, &M::SortCardLevel, &M::SetSortCardLevel},
        {"match_card_level", 1, &M::MatchCardLevel, &M::SetMatchCardLevel},
        {"tut_mem", 0, &M::TutMem, &M::SetTutMem},
        {"tut_combine", 0, &M::TutCombine, &M::SetTutCombine},
        {"tut_sort", 0, &M::TutSort, &M::SetTutSort},
        {"tut_match", 0, &M::TutMatch, &M::SetTutMatch},
        {"tut_pvp", 0, &M::TutPvp, &M::SetTutPvp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Must run before the write below. Earlier rows have left 7 under their keys, so a getter
        // that shared a key with one of them would read 7 here instead of its default.
        EXPECT_EQ(c.get(*data), c.defaultValue);
        c.set(*data, 7);
        // The value 7 differs from both defaults (0 and 1), and the fallback of -1 tells a key
        // that was never written from one that holds a number.
        EXPECT_EQ(platform::Prefs::GetInt(c.key, -1), 7);
        EXPECT_EQ(c.get(*data), 7);
    }
    for (EMiniGame game : {EMiniGame::CardEvolution, EMiniGame::MatchPair, EMiniGame::SortPuzzle,
                           EMiniGame::JigsawPuzzles, EMiniGame::MatchPuzzle, EMiniGame::TileMatch}) {
        EXPECT_EQ(data->GetMiniGamePoint(game), 0);
    }
}

// SetPointMiniGame adds to the stored total instead of replacing it: two calls with 42 leave 84.
// The later 5 for another game goes under that game's key and leaves the 84 as it was.
TEST_F(DataMiniGameManagerTest, PointsAddUpUnderTheGamesOwnKey) {
    data->SetPointMiniGame(EMiniGame::SortPuzzle, 42);
    data->SetPointMiniGame(EMiniGame::SortPuzzle, 42);
    EXPECT_EQ(platform::Prefs::GetInt("PointSortPuzzle", -1), 84);
    EXPECT_EQ(data->GetMiniGamePoint(EMiniGame::SortPuzzle), 84);
    data->SetPointMiniGame(EMiniGame::JigsawPuzzles, 5);
    EXPECT_EQ(platform::Prefs::GetInt("PointJigsawPuzzles", -1), 5);
    EXPECT_EQ(data->GetMiniGamePoint(EMiniGame::SortPuzzle), 84);
}

TEST_F(DataMiniGameManagerTest, RewardFollowsTheUnlockedRarityRowAndStarColumn) {
    struct Case {
        int32_t rarity, star, coins;
    };
    // The rarity picks the row and the star count the column, counted from 1. Rarity 0 pays 10 for
    // one star and 12 for three; rarity 5 pays 35 and 40 for the same stars.
    for (const Case& c : {Case{0, 1, 10}, Case{0, 3, 12}, Case{1, 2, 17}, Case{3, 2, 27}, Case{4, 3, 35},
                          Case{5, 1, 35}, Case{5, 3, 40}}) {
        SCOPED_TRACE("rarity " + std::to_string(c.rarity) + " star " + std::to_string(c.star));
        // The rarity is written under its raw key between calls, so GetReward has to read the
        // saved value afresh each time.
        platform::Prefs::SetInt("SaveCurrentPackCardUnlock", c.rarity);
        EXPECT_EQ(data->GetCurrentRarityUnlock(), c.rarity);
        EXPECT_EQ(data->GetReward(c.star), c.coins);
    }
}

TEST_F(DataMiniGameManagerTest, RewardWithDamagedStoredRarityReadsTheNearestRowInsteadOfOutsideTheTable) {
    platform::Prefs::SetInt("SaveCurrentPackCardUnlock", 9);
    // A stored 9 is pulled down to row 5, whose two-star reward of 37 lies between the 35 and 40
    // checked above. The -4 below is pulled up to row 0, which gives 11.
    EXPECT_EQ(data->GetReward(2), 37);
    platform::Prefs::SetInt("SaveCurrentPackCardUnlock", -4);
    EXPECT_EQ(data->GetReward(2), 11);
}

TEST_F(DataMiniGameManagerTest, RewardForStarsOutsideOneToThreeIsAProgrammingFault) {
    // The star count comes from the calling code, not from saved data, so a bad one throws instead
    // of being moved to the nearest column. The cast to void drops the result on purpose.
    EXPECT_THROW((void)data->GetReward(0), std::out_of_range);
    EXPECT_THROW((void)data->GetReward(4), std::out_of_range);
}

TEST_F(DataMiniGameManagerTest, TimeLevelReadsEachGamesOwnTableAtItsOwnLevel) {
    // Distinct times per table and difficulty show which table and row were read.
    data->LvData_MemCard.so_Easy.timePlay = 11;
    data->LvData_MemCard.so_Hard.timePlay = 12;
    data->LvData_SortCard.so_Normal.timePlay = 21;
    data->LvData_SortCard.so_Hard.timePlay = 22;
    data->LvData_CombineCard.so_Easy.timePlay = 31;
    data->LvData_CombineCard.so_Hard.timePlay = 32;

    // No level has been stored yet, so these two reads use the default level 1.
    EXPECT_EQ(data->GetTimeLevel(EMiniGame::MatchPair), 11);     // memorize level 1: easy
    EXPECT_EQ(data->GetTimeLevel(EMiniGame::JigsawPuzzles), 31);  // combine level 1: easy
    data->SetMemCardLevel(5);                                     // row 5 is hard
    data->SetSortCardLevel(3);                                    // row 3 is normal
    data->SetCombineCardLevel(9);                                 // row 9 is hard
    EXPECT_EQ(data->GetTimeLevel(EMiniGame::MatchPair), 12);
    EXPECT_EQ(data->GetTimeLevel(EMiniGame::SortPuzzle), 21);
    EXPECT_EQ(data->GetTimeLevel(EMiniGame::JigsawPuzzles), 32);
    data->SetSortCardLevel(100);  // past the end: row 100 mod 50 = 0, level 1's row (easy, 60)
    // The sort table's easy time was not changed above, so 60 is its default; reading the normal
    // or hard row would give 21 or 22.
    EXPECT_EQ(data->GetTimeLevel(EMiniGame::SortPuzzle), 60);

    // The match game plays on the combine table, yet its countdown is always 60 s.
    data->SetMatchCardLevel(9);
    for (EMiniGame game : {EMiniGame::MatchPuzzle, EMiniGame::CardEvolution, EMiniGame::TileMatch}) {
        EXPECT_EQ(data->GetTimeLevel(game), 60);
    }
}

TEST_F(DataMiniGameManagerTest, TimeLevelWithDamagedStoredLevelPlaysLevelOne) {
    // 45 differs from the default of 60, so the test can tell level 1's row from a fixed fallback
    // time.
    data->LvData_SortCard.so_Easy.timePlay = 45;
    for (int32_t level : {0, -7}) {
        SCOPED_TRACE(level);
        data->SetSortCardLevel(level);
        EXPECT_EQ(data->GetTimeLevel(EMiniGame::SortPuzzle), 45);
    }
}

}  // namespace
