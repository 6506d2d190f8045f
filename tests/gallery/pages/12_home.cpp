// The home hub of a returning player: a few plays, some gold and power, the collection hint done.

#include "gallery/hub_dialogs.h"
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

void Build(gallery::PageContext& page) {
    DataManager* data = gallery::MakePlayerStores();
    data->SetCountPlayMiniGame(3);
    data->SetScorePVP(140);
    ResData::SetGold(10);
    HomeUI::SetOnShowBottom(1);
    platform::Prefs::SetString("player_name", "Mira");

    gallery::HubDialogs(page);
    Tolm::DialogManager::Show<HomeUI>();
}

GALLERY_PAGE("12-home", Build, 130);

}  // namespace
