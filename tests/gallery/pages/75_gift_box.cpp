// The gift box after the player picked the middle box: all three open (the two others show what
// was missed), the claim-all button, and the wait until the next gift.

#include "framework/dialog/dialog_manager.h"
#include "framework/ui/ui_factory.h"
#include "gallery/gallery_page.h"
#include "gallery/player_stores.h"
#include "home/gift_box/gift_box_layout.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace {

GALLERY_PAGE("75-gift-box", [](gallery::PageContext& page) {
    gallery::MakePlayerStores();
    page.engine.Templates().Register("Dialog/GiftBoxBtnCtrl", [] { return &GiftBoxLayouts::BuildGiftBoxBtnCtrl(nullptr)->gameObject(); });
    page.engine.Templates().Register("Dialog/GiftBoxPanel", [] { return &GiftBoxLayouts::BuildGiftBoxPanel(nullptr)->gameObject(); });
    auto* manager = page.root->gameObject().AddComponent<Tolm::DialogManager>();
    manager->canvas = page.root;
    manager->parrentAllDialog = &page.root->transform();
    manager->parrentPromoPopup = &page.root->transform();
    Tolm::Ui::Background(page.root);
    GiftBoxPanel* panel = Tolm::DialogManager::Show<GiftBoxPanel>();
    panel->ClickShow(1);
}, 250);

}  // namespace
