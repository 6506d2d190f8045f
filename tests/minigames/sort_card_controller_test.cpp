// The sort game through the loader: level 1 won by the scripted solver's taps through the main
// camera, the coins claimed, the level stored as 2 and a fresh run dealing level 2's row; the tap
// rules; the completion timing.

#include "minigames/sort/sort_card_controller.h"

#include <gtest/gtest.h>

#include <set>

#include "card_game_fixture.h"
#include "minigames/gameplay_mini_game_dialog.h"
#include "platform/physics/layer_mask.h"
#include "sort_solver.h"

namespace minigames_test {
namespace {

class SortCardControllerTest : public CardGameFixture {
protected:
    SortCardControllerTest() {
        // Level 1: two classes of four cards on four stacks and five holders. Level 2: three
        // classes on five stacks and six holders, so a deal of level 2's row is recognisable.
        SO_LvDiff_SortCard easy;
        easy.minClass = easy.maxClass = 2;
        easy.minCardWithClass = easy.maxCardWithClass = 4;
        easy.minHolder = easy.maxHolder = 5;
        easy.minStack = easy.maxStack = 4;
        easy.minCardInStack = 2, easy.maxCardInStack = 4;
        easy.minClassInStack = 1, easy.maxClassInStack = 2;
        SO_LvDiff_SortCard hard = easy;
        hard.eLevelType = ELevelType::Level_Hard;
        hard.minClass = hard.maxClass = 3;
        hard.minHolder = hard.maxHolder = 6;
        hard.minStack = hard.maxStack = 5;
        hard.timePlay = 90;
        tables.sortCard.so_Easy = easy;
        tables.sortCard.so_Normal = easy;
        tables.sortCard.so_Hard = hard;
        tables.sortCard.levelDatas = {LevelData(1, ELevelType::Level_Easy), LevelData(2, ELevelType::Level_Hard)};
        UseTables(tables);
    }

    SortCardController* Game() const { return dynamic_cast<SortCardController*>(loader->CurrentGame()); }

    // Loads the game and steps until its board is built (play opens 3 s after the start).
    SortCardController* LoadBoard() {
        loader->LoadMiniGame(EMiniGame::SortPuzzle);
        EXPECT_TRUE(StepUntil([&] {
            SortCardController* game = Game();
            if (game == nullptr || static_cast<int32_t>(game->listSortHolder.size()) != game->holder) return false;
            size_t cards = 0;
            for (auto& h : game->listSortHolder) cards += h->listCurrentCard.size();
            return cards == game->listCardOwner.size();
        }));
        return Game();
    }
    void WaitForPlay() {
        ASSERT_TRUE(StepUntil([&] { return Game()->GameState() == EGameState::GamePlay; }, 4.0));
    }
    void WaitWhileBusy() {
        ASSERT_TRUE(StepUntil([&] {
            for (auto& h : Game()->listSortHolder)
                if (h->OnTransfer()) return false;
            return true;
        }, 5.0));
    }

    // A screen point whose ray names `holder` first: its top card, its other cards, its foot.
    platform::Vector2 PointOn(SortHolder* holder) {
        std::vector<platform::Vector3> candidates;
        for (auto it = holder->listCurrentCard.rbegin(); it != holder->listCurrentCard.rend(); ++it)
            if (*it && (*it)->gameObject().ActiveInHierarchy()) candidates.push_back((*it)->transform().Position());
        candidates.push_back(holder->transform().Position());
        const int mask = platform::LayerMask::GetMask({"Card", "CardHolder"});
        for (const platform::Vector3& world : candidates) {
            const platform::Vector2 at = ScreenOf(world);
            platform::Collider* hit = FirstHit(at, mask);
            if (hit != nullptr && hit->GetComponentInParent<SortHolder>() == holder) return at;
        }
        ADD_FAILURE() << "holder " << holder->Index() << " cannot be tapped: something covers it";
        return {};
    }
    void TapHolder(int32_t index) { Tap(PointOn(Game()->listSortHolder[static_cast<size_t>(index)].Get())); }

    SortColumns Columns() const {
        SortColumns columns;
        for (auto& h : Game()->listSortHolder) {
            std::vector<int> column;
            for (auto& card : h->listCurrentCard) column.push_back(card->GetCardData().CardDataSO->Class);
            columns.push_back(column);
        }
        return columns;
    }

    // Plays the level to its end with the solver; the number of moves made.
    int Solve() {
        SortSolver solver;
        int moves = 0;
        while (Game() != nullptr && !Game()->IsLevelDecided()) {
            const auto move = solver.Next(Columns());
            if (!move) break;
            TapHolder(static_cast<int32_t>(move->from));
            TapHolder(static_cast<int32_t>(move->to));
            WaitWhileBusy();
            if (++moves > 200) break;
        }
        return moves;
    }
};

TEST_F(SortCardControllerTest, LevelOneIsWonByTapsClaimedAndAFreshRunDealsLevelTwo) {
    SortCardController* game = LoadBoard();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->cardNumber, 2);
    EXPECT_EQ(game->holder, 5);
    EXPECT_EQ(game->stack, 4);
    // Holders in rows of three: 0..2 along x, 3 and 4 one row further along z.
    EXPECT_EQ(game->listSortHolder[1]->transform().LocalPosition(), (platform::Vector3{game->holderSpacing.x, 0, 0}));
    EXPECT_EQ(game->listSortHolder[4]->transform().LocalPosition(),
              (platform::Vector3{game->holderSpacing.x, 0, game->holderSpacing.y}));
    EXPECT_TRUE(game->listSortHolder[4]->listCurrentCard.empty());
    WaitForPlay();

    EXPECT_GT(Solve(), 0);
    ASSERT_TRUE(game->IsLevelDecided());
    // The win dialog 2 s after the last break.
    StepSeconds(1.9);
    EXPECT_EQ(Win(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return Win() != nullptr; }, 0.3));
    ClaimTheWinAndReboot("sort_card", &DataMiniGameManager::SortCardLevel);
    SortCardController* again = LoadBoard();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->cardNumber, 3);
    EXPECT_EQ(again->holder, 6);
    EXPECT_EQ(again->stack, 5);
}

TEST_F(SortCardControllerTest, TapsSelectLowerAndMoveAndABusyHolderKeepsTheSelection) {
    SortCardController* game = LoadBoard();
    ASSERT_NE(game, nullptr);
    // Before play opens a tap on a filled holder does nothing.
    TapHolder(0);
    EXPECT_EQ(game->CurrentSortHolder(), nullptr);
    WaitForPlay();

    TapHolder(4);  // an empty holder with nothing selected
    EXPECT_EQ(game->CurrentSortHolder(), nullptr);

    SortHolder* first = game->listSortHolder[0].Get();
    TapHolder(0);
    ASSERT_EQ(game->CurrentSortHolder(), first);
    const size_t run = first->listHighestCard.size();
    ASSERT_GT(run, 0u);
    CardSort* top = first->HighestCard();
    EXPECT_FLOAT_EQ(top->transform().LocalPosition().y, top->CardSpacing() * top->IndexInHolder() + top->distanceUp);
    EXPECT_EQ(top->gameObject().Layer(), platform::LayerMask::NameToLayer("Default"));
    TapHolder(0);  // the selected holder again: lowered
    EXPECT_EQ(game->CurrentSortHolder(), nullptr);
    EXPECT_FLOAT_EQ(top->transform().LocalPosition().y, top->CardSpacing() * top->IndexInHolder());
    EXPECT_EQ(top->gameObject().Layer(), platform::LayerMask::NameToLayer("Card"));

    // A run onto the empty holder 4; while it lands there, holder 4 takes no taps.
    TapHolder(0);
    TapHolder(4);
    SortHolder* empty = game->listSortHolder[4].Get();
    ASSERT_TRUE(empty->OnTransfer());
    EXPECT_EQ(empty->listCurrentCard.size(), run);
    SortHolder* second = game->listSortHolder[1].Get();
    TapHolder(1);
    ASSERT_EQ(game->CurrentSortHolder(), second);
    Tap(ScreenOf(empty->transform().Position()));  // busy: ignored
    EXPECT_EQ(game->CurrentSortHolder(), second);
    WaitWhileBusy();
    // The run landed bottom up from 0, the former top card lowest.
    for (size_t i = 0; i < empty->listCurrentCard.size(); ++i) {
        SCOPED_TRACE(i);
        CardSort* card = empty->listCurrentCard[i].Get();
        EXPECT_EQ(card->IndexInHolder(), static_cast<int32_t>(i));
        EXPECT_EQ(card->InHolder(), 4);
        EXPECT_NEAR(card->transform().LocalPosition().y, empty->cardSpacing * static_cast<float>(i), 1e-4f);
    }
    EXPECT_EQ(empty->listCurrentCard.front().Get(), top);
}

}  // namespace
}  // namespace minigames_test
