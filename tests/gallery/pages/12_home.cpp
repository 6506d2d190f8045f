// The home hub of a returning player: a few plays, some gold and power, the collection hint done.

#include "support/bare_templates.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "cards/progress/res_data.h"
#include "framework/dialog/dialog_manager.h"
#include "gallery/gallery_page.h"
#include "gallery/player_stores.h"
#include "home/hud/gem_ui.h"
#include "home/hud/gold_ui.h"
#include "home/hub/home_ui.h"
#include "home/hud/ticket_ui.h"
#include "home/layouts/home_ui_layout.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/prefs.h"
#include "platform/ui/rect_transform.h"

namespace {

template <class T>
void RegisterHidden(gallery::PageContext& page, const char* path) {
    bare_templates::RegisterHidden<T>(page.engine.Templates(), path);
}

void Build(gallery::PageContext& page) {
    DataManager* data = gallery::MakePlayerStores();
    data->SetCountPlayMiniGame(3);
    data->SetScorePVP(140);
    ResData::SetGold(10);
    HomeUI::SetOnShowBottom(1);
    platform::Prefs::SetString("player_name", "Mira");

    page.engine.Templates().Register("Dialog/HomeUI", [] { return &HomeLayouts::BuildHomeUI(nullptr)->gameObject(); });
    auto* manager = page.root->gameObject().AddComponent<Tolm::DialogManager>();
    manager->canvas = page.root;
    manager->parrentAllDialog = &page.root->transform();
    manager->parrentPromoPopup = &page.root->transform();
    // The HUD counters have their own page; here they are present but draw nothing.
    RegisterHidden<GoldUI>(page, "Dialog/GoldUI");
    RegisterHidden<GemUI>(page, "Dialog/GemUI");
    RegisterHidden<TicketUI>(page, "Dialog/TicketUI");
    Tolm::DialogManager::Show<HomeUI>();
}

GALLERY_PAGE("12-home", Build, 130);

}  // namespace
