// The card box as a first screen: only its play button (a new player with little gold), under the
// gold and gem counters. The home screen, the other first screen, has its own page.

#include "cards/ingame_card_box_dialog.h"
#include "gallery/gallery_page.h"
#include "home/layouts/hud_layouts.h"
#include "home/layouts/screen_layouts.h"
#include "platform/game_object.h"
#include "services/data/data_sdk_manager.h"

namespace {

void Show(platform::GameObject* dialog, platform::Transform* parent) {
    dialog->transform().SetParent(parent, false);
    dialog->SetActive(true);
}

void Counters(platform::Transform* parent) {
    Show(HomeLayouts::BuildGoldUI(), parent);
    Show(HomeLayouts::BuildGemUI(), parent);
}

void CardBox(gallery::PageContext& page) {
    // The bottom bar asks the kit whether banners show.
    platform::GameObject::Create("ServicesKit")->AddComponent<DataSdkManager>();
    platform::GameObject* box = HomeLayouts::BuildIngameCardBoxDialog(nullptr, nullptr);
    Show(box, page.root);
    auto* dialog = box->GetComponent<IngameCardBoxDialog>();
    dialog->ShowCardBox();
    dialog->ShowOnlyButtonMinigame();
    Counters(page.root);
}

}  // namespace

GALLERY_PAGE("13-card-box-first-screen", CardBox);
