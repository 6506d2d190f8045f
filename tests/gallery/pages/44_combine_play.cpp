// The combine game: pieces on the play area with two quarters of a card joined in the holder and a
// third dropped beside them; and the win: the last card completed, shown large over the emptied
// holder, just before the win dialog.

#include <algorithm>

#include "gallery/pages/card_game_pages.h"
#include "minigames/combine/combine_card_controller.h"

namespace {

// The dealt pieces of each card, by quadrant, in dealing order.
std::vector<std::vector<CardCombine*>> Cards(CombineCardController& game) {
    std::vector<std::vector<CardCombine*>> cards;
    for (auto& object : game.listObjCard) {
        auto* piece = object ? object->GetComponent<CardCombine>() : nullptr;
        if (piece == nullptr) continue;
        auto same = std::find_if(cards.begin(), cards.end(), [&](const std::vector<CardCombine*>& card) {
            for (CardCombine* other : card)
                if (other != nullptr && other->GetCardData().IsPair(piece->GetCardData())) return true;
            return false;
        });
        if (same == cards.end()) same = cards.insert(cards.end(), std::vector<CardCombine*>(4, nullptr));
        (*same)[static_cast<size_t>(piece->GetCardData().idCard)] = piece;
    }
    return cards;
}

void Drop(CombineCardController& game, CardCombine* piece, int32_t slot) {
    CombineHolder& holder = *game.combineHolder;
    piece->OnHoldCard();
    piece->OnReleaseHolder();
    piece->transform().SetPosition(holder.GetPosSplit(holder.GetPosSplitWithIndex(slot)));
    piece->transform().SetRotation(platform::Quaternion::identity);
    holder.HandleSlotCombine(piece);
    game.HideTutorial();  // as a drop by the finger does
}

void Play(gallery::PageContext& page) {
    auto* game = gallery::LoadCardGame<CombineCardController>(page, EMiniGame::JigsawPuzzles, 5.0);
    if (game == nullptr || game->listObjCard.size() < 4) return;
    const auto cards = Cards(*game);
    if (cards.empty()) return;
    const auto& pieces = cards.front();
    if (pieces[0] == nullptr || pieces[1] == nullptr || pieces[2] == nullptr) return;
    Drop(*game, pieces[0], 0);
    Drop(*game, pieces[1], 1);
    gallery::Steps(page, 0.5);
    Drop(*game, pieces[2], 3);  // the wrong quadrant: it stays apart
    gallery::Steps(page, 0.5);
}

void Win(gallery::PageContext& page) {
    auto* game = gallery::LoadCardGame<CombineCardController>(page, EMiniGame::JigsawPuzzles, 5.0);
    if (game == nullptr) return;
    const auto cards = Cards(*game);
    for (size_t c = 0; c < cards.size(); ++c) {
        for (int32_t q = 0; q < 4; ++q) {
            if (cards[c][static_cast<size_t>(q)] == nullptr) return;
            Drop(*game, cards[c][static_cast<size_t>(q)], q);
            game->OnComplete(250);
            gallery::Steps(page, 0.3);
        }
        gallery::Steps(page, c + 1 < cards.size() ? 1.0 : 0.3);  // the last card shown large
    }
}

GALLERY_PAGE("44-combine-play", Play);
GALLERY_PAGE("45-combine-win", Win);

}  // namespace
