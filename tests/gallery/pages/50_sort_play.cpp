// The sort game: a board mid-play (a few runs moved, one raised); and the win: the last class
// breaking on its column, just before the win dialog. The moves are the tests'
// scripted solver's.

#include <algorithm>
#include <set>

#include "gallery/pages/card_game_pages.h"
#include "minigames/sort_solver.h"
#include "minigames/sort/sort_card_controller.h"

namespace {

// Moves the top run of `from` onto `to` and waits for it to land.
void Move(gallery::PageContext& page, SortCardController& game, size_t from, size_t to) {
    SortHolder* source = game.listSortHolder[from].Get();
    source->SelectStackCard();
    source->TransferCard(game.listSortHolder[to].Get(), [&game] { game.OnComplete(250); });
    game.HideTutorial();
    gallery::Steps(page, 0.6);
}

void Play(gallery::PageContext& page) {
    SortCardController* game = gallery::LoadCardGame<SortCardController>(page, EMiniGame::SortPuzzle, 4.0);
    if (game == nullptr || game->listSortHolder.size() < 6) return;
    Move(page, *game, 0, 4);
    Move(page, *game, 2, 5);
    game->listSortHolder[1]->SelectStackCard();  // the player's finger is on the second column
}

void Win(gallery::PageContext& page) {
    SortCardController* game = gallery::LoadCardGame<SortCardController>(page, EMiniGame::SortPuzzle, 4.0);
    if (game == nullptr) return;
    minigames_test::SortSolver solver;
    for (int moves = 0; moves < 200 && !game->IsLevelDecided(); ++moves) {
        minigames_test::SortColumns columns;
        for (auto& holder : game->listSortHolder) {
            std::vector<int> column;
            for (auto& card : holder->listCurrentCard) column.push_back(card->GetCardData().CardDataSO->Class);
            columns.push_back(column);
        }
        const auto move = solver.Next(columns);
        if (!move) break;
        std::set<int> left;  // the classes still on the board
        for (const auto& column : columns) left.insert(column.begin(), column.end());
        SortHolder* source = game->listSortHolder[move->from].Get();
        source->SelectStackCard();
        source->TransferCard(game->listSortHolder[move->to].Get(), [game] { game->OnComplete(250); });
        game->HideTutorial();
        if (left.size() == 1) {  // this move completes the last class: it breaks as it lands
            gallery::Steps(page, 0.33);
            return;
        }
        gallery::Steps(page, 0.35);
        while (std::any_of(game->listSortHolder.begin(), game->listSortHolder.end(),
                           [](auto& holder) { return holder->OnTransfer(); }))
            gallery::Steps(page, 1.0 / 60);
    }
}

GALLERY_PAGE("50-sort-play", Play);
GALLERY_PAGE("51-sort-win", Win);

}  // namespace
