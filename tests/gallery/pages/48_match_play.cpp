// The match game: cards on the play area with two copies of one card and one of another in the
// tray; and the win: the last set shrinking away in the emptied tray, just before the win dialog.

#include "gallery/pages/card_game_pages.h"
#include "minigames/match/match_card_controller.h"

namespace {

void Drop(MatchCardController& game, CardMatch* card, int32_t slot) {
    MatchHolder& tray = *game._matchHolder;
    card->OnHoldCard();
    card->OnReleaseHolder();
    card->transform().SetPosition(tray.GetPosSplit(tray.GetPosSplitWithIndex(slot)));
    card->transform().SetRotation(platform::Quaternion::identity);
    tray.HandleSlotFill(card, nullptr);
    game.HideTutorial();  // as a drop by the finger does
}

void Play(gallery::PageContext& page) {
    auto* game = gallery::LoadCardGame<MatchCardController>(page, EMiniGame::MatchPuzzle, 5.0);
    if (game == nullptr || game->_cards.size() < 6) return;
    const auto& cards = game->_cards;
    const size_t n = static_cast<size_t>(game->_cardNumber);  // copy i shows record i mod n
    Drop(*game, cards[0].Get(), 0);
    Drop(*game, cards[n].Get(), 1);
    Drop(*game, cards[1].Get(), 2);
    gallery::Steps(page, 0.5);
}

void Win(gallery::PageContext& page) {
    auto* game = gallery::LoadCardGame<MatchCardController>(page, EMiniGame::MatchPuzzle, 5.0);
    if (game == nullptr) return;
    const size_t n = static_cast<size_t>(game->_cardNumber);
    for (size_t card = 0; card < n; ++card) {
        for (size_t copy = 0; copy < 3; ++copy) {
            Drop(*game, game->_cards[card + copy * n].Get(), static_cast<int32_t>(copy));
            gallery::Steps(page, card + 1 < n || copy < 2 ? 0.3 : 0.12);
        }
    }
}

GALLERY_PAGE("48-match-play", Play);
GALLERY_PAGE("49-match-win", Win);

}  // namespace
