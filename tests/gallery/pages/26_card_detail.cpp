// An owned Ultimate card's detail over the album.
#include "card_scene_page.h"
#include "cards/album/show_card_dialog.h"

namespace {

void Build(gallery::PageContext& page) {
    gallery_cards::CardScene scene(page);
    scene.Own({2, 1, 1, 1, 1, 1});
    ShowCardDialog* album = Tolm::DialogManager::Show<ShowCardDialog>(true);
    album->FillData();
    scene.Run(1.5);
    for (const auto& card : scene.cards->ListCardsUnlock) {
        // Rarity 5 is Ultimate. The loop does not stop at a match, so with several such cards the
        // last one would be shown last.
        if (card->GetRarityFinal() == 5) album->ShowCardInfo(card);
    }
    scene.Run(0.5);
}

}  // namespace

GALLERY_PAGE("26-card-detail", Build);
