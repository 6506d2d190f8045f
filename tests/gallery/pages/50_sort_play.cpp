// The sort game: a board mid-play (a few runs moved, one raised) and its win.

#include "gallery/pages/card_game_pages.h"
#include "minigames/sort/sort_card_controller.h"

namespace {

// Moves the top run of `from` onto `to` and waits for it to land.
void Move(gallery::PageContext& page, SortCardController& game, size_t from, size_t to) {
    SortHolder* source = game.listSortHolder[from].Get();
    source->SelectStackCard();
    source->TransferCard(game.listSortHolder[to].Get(), [&game] { game.OnComplete(250); });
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
    game->EndGame();
    gallery::Steps(page, 4.5);  // the dialog 2 s after the last break, then its show sequence
}

GALLERY_PAGE("50-sort-play", Play);
GALLERY_PAGE("51-sort-win", Win);

}  // namespace
