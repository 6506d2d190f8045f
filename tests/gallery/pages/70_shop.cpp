// The shop of a player with a few gems and the free pack taken, the first-purchase track on its
// second day with both rewards claimable, and the track's card choice with the second card chosen.

#include <memory>

#include "cards/catalogue/card_config_loader.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "cards/progress/res_data.h"
#include "framework/dialog/dialog_manager.h"
#include "gallery/gallery_page.h"
#include "home/app/global_manager.h"
#include "home/hud/gem_ui.h"
#include "home/hud/gold_ui.h"
#include "home/layouts/hud_layouts.h"
#include "home/layouts/shop_layout.h"
#include "home/rewards/offer_catalogue.h"
#include "home/first_purchase/first_iap_dialog.h"
#include "home/first_purchase/first_iap_manager.h"
#include "home/shop/gem_pack.h"
#include "home/shop/shop_dialog.h"
#include "platform/asset_root.h"
#include "platform/engine.h"
#include "platform/fake_clock.h"
#include "platform/game_object.h"
#include "platform/prefs.h"
#include "platform/ui/rect_transform.h"
#include "services/data/data_sdk_manager.h"

namespace {

// The stores over the shipped catalogue, the offers, the dialog manager on the page and the HUD.
void ShopScene(gallery::PageContext& page) {
    // The scope stays open until this function returns, so every object and component of the scene
    // is created inside it; the pages show their dialogs after it has closed.
    platform::Engine::ConstructionScope scope(page.engine);
    platform::GameObject::Create("Kit")->AddComponent<DataSdkManager>();
    platform::GameObject* stores = platform::GameObject::Create("GameData");
    auto* cards = stores->AddComponent<CardDataManager>();
    // Both tables end up non-null either way: a failed load puts default-constructed ones in their
    // place, and the page is still built.
    if (auto loaded = CardConfigLoader::Load(platform::AssetRoot::Resolve("data/cards")); loaded) {
        cards->dataCardStatsSO = loaded->dataCardStatsSO;
        cards->rateUnlockCardSoExcel = loaded->rateUnlockCardSoExcel;
    } else {
        cards->dataCardStatsSO = std::make_shared<DataCardStatsSO>();
        cards->rateUnlockCardSoExcel = std::make_shared<RateUnlockCardSOExcel>();
    }
    auto* data = stores->AddComponent<DataManager>();
    data->cardData = cards;
    auto* global = platform::GameObject::Create("GlobalManager")->AddComponent<GlobalManager>();
    // A failed load has no fallback here, unlike the card tables: the offers member is simply not
    // assigned.
    if (auto offers = OfferCatalogue::Load(platform::AssetRoot::Resolve("data/home")); offers)
        global->offers = std::make_shared<const OfferCatalogue>(*offers);
    // The manager sits on the page's root object, and ordinary dialogs and promo popups get the
    // same parent, the root's transform.
    auto* manager = page.root->gameObject().AddComponent<Tolm::DialogManager>();
    manager->canvas = page.root;
    manager->parrentAllDialog = &page.root->transform();
    manager->parrentPromoPopup = &page.root->transform();
    // Registration has to come before the first Show of these dialogs; each counter is built by
    // its lambda when the template is asked for, not here.
    HomeLayouts::RegisterShopDialogs(page.engine.Templates());
    page.engine.Templates().Register("Dialog/GoldUI", [] { return HomeLayouts::BuildGoldUI(); });
    page.engine.Templates().Register("Dialog/GemUI", [] { return HomeLayouts::BuildGemUI(); });
    ResData::SetGold(42);
    ResData::SetGem(65);
}

// Call it after ShopScene, which adds the dialog manager, registers both counter templates and
// sets the two balances.
void ShowCounters() {
    Tolm::DialogManager::Show<GoldUI>();
    Tolm::DialogManager::Show<GemUI>();
}

GALLERY_PAGE("70-shop", [](gallery::PageContext& page) {
    ShopScene(page);
    ShowCounters();
    Tolm::DialogManager::Show<ShopDialog>();
}, 20);

GALLERY_PAGE("70-shop-packs", [](gallery::PageContext& page) {
    ShopScene(page);
    ShowCounters();
    GemPack::SetIsBuyGemPack(false);
    ShopDialog* shop = Tolm::DialogManager::Show<ShopDialog>();
    // The scroll is queued on the shop for 0.1 s after opening, so it acts on a dialog already
    // shown; the lambda keeps a plain pointer to that same shop.
    shop->Invoke("Scroll", 0.1f, [shop] { shop->GotoFreePack(); });
}, 20);

GALLERY_PAGE("70-shop-gems", [](gallery::PageContext& page) {
    ShopScene(page);
    ShowCounters();
    ShopDialog* shop = Tolm::DialogManager::Show<ShopDialog>();
    shop->Invoke("Scroll", 0.1f, [shop] { shop->GotoGemPack(); });
}, 40);

// The offer taken yesterday, day 1 not claimed: days 1 and 2 are claimable.
void TrackOnDayTwo() {
    FirstIAPManager::OnBuyFirstIAP();
    // Written after the purchase call, so yesterday is the value that stands. The day comes from
    // the engine's clock, and AddDays(-1) also steps back correctly across a month's end.
    platform::Prefs::SetString(FirstIAPManager::kKeyLastDay,
                               platform::Engine::Current().Clock().LocalNow().AddDays(-1).ToString("yyyyMMdd"));
}

GALLERY_PAGE("71-first-purchase", [](gallery::PageContext& page) {
    ShopScene(page);
    ShowCounters();
    // The track's state is stored before the dialog opens, so it is there from the first read.
    TrackOnDayTwo();
    Tolm::DialogManager::Show<FirstIAPDialog>();
}, 40);

GALLERY_PAGE("72-first-card-choice", [](gallery::PageContext& page) {
    ShopScene(page);
    ShowCounters();
    TrackOnDayTwo();
    FirstIAPDialog* track = Tolm::DialogManager::Show<FirstIAPDialog>();
    track->ClaimReward();
    // The popup is looked up only after the claim. Index 1 needs at least two cards; with no popup
    // or a single card, the page stays as the claim left it.
    if (ChooseFirstCardPopup* choice = track->_chooseCardPopup.Get(); choice && choice->_cardItems.size() > 1)
        choice->Choose(choice->_cardItems[1].Get());
}, 40);

}  // namespace
