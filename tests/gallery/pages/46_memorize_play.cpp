// The memorize game: the grid mid-play (one pair found, a try with one card face up); and the win:
// the last pair flying together over the emptied grid, just before the win dialog.

#include <algorithm>

#include "gallery/pages/card_game_pages.h"
#include "minigames/memorize/memorize_card_controller.h"

namespace {

MemorizeCardController* Dealt(gallery::PageContext& page) {
    // The deal starts 2.25 s in; the last card is face down 4 s after its own deal.
    return gallery::LoadCardGame<MemorizeCardController>(page, EMiniGame::MatchPair, 8.5);
}

void Play(gallery::PageContext& page) {
    MemorizeCardController* game = Dealt(page);
    if (game == nullptr || game->_listMem.size() < 4) return;
    CardMemorize* first = game->_listMem[0].Get();
    CardMemorize* partner = game->GetCardPair(first);
    first->FlipCard(0);
    partner->FlipCard(0);
    gallery::Steps(page, 1.0);
    game->PairCard(first, partner);
    for (auto& card : game->_listMem) {
        if (card.Get() != first && card.Get() != partner) {
            card->FlipCard(0);  // the next try: one card face up
            break;
        }
    }
    gallery::Steps(page, 1.2);
}

void Win(gallery::PageContext& page) {
    MemorizeCardController* game = Dealt(page);
    if (game == nullptr) return;
    std::vector<CardMemorize*> found;
    for (auto& card : game->_listMem) {
        if (std::find(found.begin(), found.end(), card.Get()) != found.end()) continue;
        CardMemorize* partner = game->GetCardPair(card.Get());
        card->FlipCard(0);
        partner->FlipCard(0);
        gallery::Steps(page, 1.0);
        game->PairCard(card.Get(), partner);
        found.push_back(card.Get());
        found.push_back(partner);
        gallery::Steps(page, found.size() < game->_listMem.size() ? 1.2 : 0.55);
    }
}

GALLERY_PAGE("46-memorize-play", Play);
GALLERY_PAGE("47-memorize-win", Win);

}  // namespace
