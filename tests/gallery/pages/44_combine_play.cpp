// The combine game: pieces on the play area with two quarters of a card joined in the holder and a
// third dropped beside them, and the game's win.

#include "gallery/pages/card_game_pages.h"
#include "minigames/combine/combine_card_controller.h"

namespace {

// The dealt pieces of the first card, by quadrant.
std::vector<CardCombine*> FirstCard(CombineCardController& game) {
    std::vector<CardCombine*> pieces(4, nullptr);
    for (auto& object : game.listObjCard) {
        auto* piece = object ? object->GetComponent<CardCombine>() : nullptr;
        if (piece == nullptr) continue;
        const auto& first = game.listObjCard.front()->GetComponent<CardCombine>()->GetCardData();
        if (piece->GetCardData().IsPair(first)) pieces[static_cast<size_t>(piece->GetCardData().idCard)] = piece;
    }
    return pieces;
}

void Drop(CombineCardController& game, CardCombine* piece, int32_t slot) {
    CombineHolder& holder = *game.combineHolder;
    piece->OnHoldCard();
    piece->OnReleaseHolder();
    piece->transform().SetPosition(holder.GetPosSplit(holder.GetPosSplitWithIndex(slot)));
    piece->transform().SetRotation(platform::Quaternion::identity);
    holder.HandleSlotCombine(piece);
}

void Play(gallery::PageContext& page) {
    auto* game = gallery::LoadCardGame<CombineCardController>(page, EMiniGame::JigsawPuzzles, 5.0);
    if (game == nullptr || game->listObjCard.size() < 4) return;
    const auto pieces = FirstCard(*game);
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
    game->EndGame();
    gallery::Steps(page, 2.5);
}

GALLERY_PAGE("44-combine-play", Play);
GALLERY_PAGE("45-combine-win", Win);

}  // namespace
