// Every sort board the shipped tables can make is solvable: boards for levels 1 to 101 over many
// seeds, each played to the end by the simple scripted solver on the holders' rule. Also pins the
// promises the generator makes to the holders: every class on the board, amounts that match it,
// no stack that starts solved, stacks within the holders.

#include <gtest/gtest.h>

#include <filesystem>

#include "cards/catalogue/card_config_loader.h"
#include "minigames/mini_game_level_loader.h"
#include "minigames/sort/sort_board_generator.h"
#include "minigames/sort/sort_difficulty_draws.h"
#include "sort_solver.h"

namespace {

using namespace minigames_test;

TEST(SortBoardPropertyTest, EveryBoardOfLevelsOneToOneHundredAndOneIsSolvable) {
    const std::filesystem::path data = std::filesystem::path(CARDGAME_SOURCE_DIR) / "data";
    auto cards = CardConfigLoader::Load(data / "cards");
    ASSERT_TRUE(cards.ok()) << cards.error().message;
    auto tables = MiniGameLevelLoader::Load(data / "minigames");
    ASSERT_TRUE(tables.ok()) << tables.error().message;
    const auto& catalogue = cards->dataCardStatsSO->DataStatsBase;

    constexpr uint32_t kSeeds = 150;
    int boards = 0;
    for (int32_t level = 1; level <= 101; ++level) {
        for (uint32_t seed = 0; seed < kSeeds; ++seed) {
            SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
            platform::Random rules(seed * 7919u + static_cast<uint32_t>(level));
            SortDifficultyDraws draws(tables->sortCard.GetDataLevel(level), rules);
            const std::optional<SortBoard> board = SortBoardGenerator::Generate(catalogue, draws, rules);
            ASSERT_TRUE(board.has_value());
            ASSERT_GE(board->holder, static_cast<int32_t>(board->stacks.size()));
            ASSERT_EQ(static_cast<int32_t>(board->stackClasses.size()), board->classNumber);

            SortModel model;
            for (const auto& stack : board->stacks) {
                std::vector<int> column;
                for (const auto& card : stack) column.push_back(card->Class);
                if (!column.empty() && SortBoardGenerator::StackComplete(stack) &&
                    SortBoardGenerator::CardAmountWithClass({stack}, static_cast<ECardClass>(column[0])) ==
                        SortBoardGenerator::CardAmountWithClass(board->stacks, static_cast<ECardClass>(column[0]))) {
                    ADD_FAILURE() << "a stack starts solved";
                }
                model.columns.push_back(std::move(column));
            }
            model.columns.resize(static_cast<size_t>(board->holder));
            for (const StackClass& entry : board->stackClasses) {
                ASSERT_GT(entry.amount, 0);
                ASSERT_EQ(entry.amount, SortBoardGenerator::CardAmountWithClass(board->stacks, entry.eCardClass));
                model.amounts[static_cast<int>(entry.eCardClass)] = entry.amount;
            }

            SortSolver solver;
            int moves = 0;
            while (auto move = solver.Next(model.columns)) {
                model.Apply(*move);
                ASSERT_LT(++moves, 500) << "the solver does not finish";
            }
            ASSERT_EQ(model.completed, board->classNumber);
            ++boards;
        }
    }
    EXPECT_EQ(boards, 101 * static_cast<int>(kSeeds));
}

}  // namespace
