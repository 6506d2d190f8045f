// The album at its high sections: owned Legendary and Ultimate cards beside missing ones (the
// Ultimate ones cannot be unlocked here, so they show no "+").
#include "card_scene_page.h"
#include "cards/album/show_card_dialog.h"
#include "cards/album/tab_ctrl.h"

namespace {

void Build(gallery::PageContext& page) {
    gallery_cards::CardScene scene(page);
    scene.Own({2, 2, 1, 1, 2, 1});
    ShowCardDialog* album = Tolm::DialogManager::Show<ShowCardDialog>(true);
    album->FillData();
    scene.Run(1.5);
    album->tabCtrl->ClickTab(4);
    scene.Run(0.8);
}

}  // namespace

GALLERY_PAGE("25-album-legendary", Build);
