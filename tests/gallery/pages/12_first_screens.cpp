// The two first screens a start can open on: the home screen, and the card box with only its play
// button (a new player with little gold), each under the gold and gem counters.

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

void Home(gallery::PageContext& page) {
    Show(HomeLayouts::BuildHomeUI({}), page.root);
    Counters(page.root);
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

GALLERY_PAGE("12-home", Home);
GALLERY_PAGE("13-card-box-first-screen", CardBox);
