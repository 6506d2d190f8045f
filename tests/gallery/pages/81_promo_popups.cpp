// The offer popups: the starter pack opened by the promotion chain over the hub of a player who
// has bought three card-store packs, the hub's offer buttons beside the showcase, and the VIP
// pack's five content tiles over the background.

#include <memory>
#include <string>

#include "gallery/hub_dialogs.h"
#include "cards/progress/data_manager.h"
#include "cards/progress/res_data.h"
#include "framework/dialog/dialog_manager.h"
#include "framework/ui/ui_factory.h"
#include "gallery/gallery_page.h"
#include "gallery/player_stores.h"
#include "home/hud/gem_ui.h"
#include "home/app/global_manager.h"
#include "home/hud/gold_ui.h"
#include "home/hub/home_ui.h"
#include "home/layouts/home_ui_layout.h"
#include "home/rewards/offer_catalogue.h"
#include "home/promo/promo_layouts.h"
#include "home/hud/ticket_ui.h"
#include "platform/asset_root.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/prefs.h"
#include "platform/ui/rect_transform.h"
#include "services/data/data_sdk_manager.h"

namespace {

// The offers and the dialog manager the popups need, over `page`'s canvas.
void OfferScene(gallery::PageContext& page) {
    platform::GameObject::Create("Kit")->AddComponent<DataSdkManager>();
    auto* global = platform::GameObject::Create("GlobalManager")->AddComponent<GlobalManager>();
    auto offers = OfferCatalogue::Load(platform::AssetRoot::Resolve("data/home"));
    if (offers) global->offers = std::make_shared<OfferCatalogue>(*offers);
    PromoLayouts::Register(page.engine.Templates());
    gallery::HubDialogs(page);
}

void StarterPackOverHub(gallery::PageContext& page) {
    DataManager* data = nullptr;
    {
        platform::Engine::ConstructionScope scope(page.engine);
        data = gallery::MakePlayerStores();
    }
    OfferScene(page);
    data->SetIsShowDialogPVP(1);
    data->SetTutorialOpenUnpackCard(1);
    data->SetShowTutCollection(3);
    data->SetShowTutGacha(2);
    data->SetShowTutShopFreePack(1);
    data->SetCountPlayMiniGame(3);
    data->SetCountCardBought(3);
    data->SetScorePVP(140);
    HomeUI::SetOnShowBottom(1);
    platform::Prefs::SetString("player_name", "Mira");
    // 60 s into the run: the chain's pause after start-up is over, and so is the offers' pacing
    // (which starts at 0 and would hold the first offer for its interval).
    DataManager::SetLastTimeBuyPackSuccess(-60);
    data->_timeHomePackShowInterval = -60;
    Tolm::DialogManager::Show<HomeUI>();
}

void VipPackPopup(gallery::PageContext& page) {
    {
        platform::Engine::ConstructionScope scope(page.engine);
        gallery::MakePlayerStores();
    }
    OfferScene(page);
    Tolm::Ui::Background(page.root);
    Tolm::DialogManager::Show<VipPack>();
}

GALLERY_PAGE("81-promo-starter-pack", StarterPackOverHub, 40);
GALLERY_PAGE("82-promo-vip-pack", VipPackPopup, 10);

}  // namespace
