// The album of the first collection with owned cards of every rarity and missing ones, one of
// them with an ad watched toward it.
#include "card_scene_page.h"
#include "cards/album/show_card_dialog.h"
#include "cards/album/tab_ctrl.h"
#include "cards/album/watch_ads_panel.h"

namespace {

void Build(gallery::PageContext& page) {
    gallery_cards::CardScene scene(page);
    scene.Own({2, 2, 1, 1, 1, 1});
    if (auto rare = scene.OfRarity(1, 3)) WatchAdsPanel::SetCountWatchAdsUnlock(rare->ID, 0);
    if (auto unique = scene.OfRarity(2, 2)) WatchAdsPanel::SetCountWatchAdsUnlock(unique->ID, 1);
    ShowCardDialog* album = Tolm::DialogManager::Show<ShowCardDialog>(true);
    album->FillData();
    scene.Run(1.5);
    album->tabCtrl->ClickTab(1);  // the Rare section at the top, Unique under it
    scene.Run(0.8);
}

}  // namespace

GALLERY_PAGE("25-album", Build);
