// The daily combo: its popup on the special combo's day, counting down to midnight, and the
// combo of the day as the shop's tile.

#include <memory>
#include <string>

#include "framework/dialog/dialog_manager.h"
#include "framework/ui/ui_factory.h"
#include "gallery/gallery_page.h"
#include "gallery/player_stores.h"
#include "home/combo/combo_layouts.h"
#include "home/combo/combo_manager.h"
#include "home/combo/combo_table.h"
#include "home/promo/promo_layouts.h"
#include "platform/asset_root.h"
#include "platform/engine.h"
#include "platform/fake_clock.h"
#include "platform/game_object.h"

namespace {

ComboManager* Combos(gallery::PageContext& page, int day) {
    auto& clock = static_cast<platform::FakeClock&>(page.engine.Clock());
    clock.SetLocalNow(platform::DateTime(2024, 3, 15, 16, 42, 10));
    auto* combos = platform::GameObject::Create("ComboManager")->AddComponent<ComboManager>();
    auto table = _Games::KorScripts::Combo::ComboTable::Load(platform::AssetRoot::Resolve("data/home"));
    if (table) combos->comboItems = *table;
    for (int d = 1; d <= day; ++d) {
        combos->Init();
        if (d < day) clock.AdvanceDays(1);
    }
    return combos;
}

// The player's stores, the combos of `day`, and a dialog manager over the page, ready for a popup.
void PopupPage(gallery::PageContext& page, int day) {
    {
        platform::Engine::ConstructionScope scope(page.engine);
        gallery::MakePlayerStores();
    }
    Combos(page, day);
    PromoLayouts::Register(page.engine.Templates());
    auto* manager = page.root->gameObject().AddComponent<Tolm::DialogManager>();
    manager->canvas = page.root;
    manager->parrentAllDialog = &page.root->transform();
    manager->parrentPromoPopup = &page.root->transform();
    Tolm::Ui::Background(page.root);
}

void ComboPopup(gallery::PageContext& page) {
    PopupPage(page, 2);
    Tolm::DialogManager::Show<ComboDialog>();
}

void ComboTile(gallery::PageContext& page) {
    {
        platform::Engine::ConstructionScope scope(page.engine);
        gallery::MakePlayerStores();
    }
    ComboManager* combos = Combos(page, 1);
    Tolm::Ui::Background(page.root);
    Tolm::Ui::Text* title = Tolm::Ui::Label(page.root, "Shop", "title");
    Tolm::Ui::PlaceAt(Tolm::Ui::RectOf(title), {20, 40}, {500, 60});
    ComboShopItem* tile = ComboLayouts::BuildComboShopItem(page.root, 500);
    Tolm::Ui::PlaceAt(static_cast<platform::ui::RectTransform*>(&tile->transform()), {20, 130});
    tile->Set(combos->GetCurrentCombo());
    tile->OnOpenPack();
}

// The earlier combo popup (opened by no screen), slid into place.
void ComboPopupOld(gallery::PageContext& page) {
    PopupPage(page, 1);
    Tolm::DialogManager::Show<ComboDialogOld>();
}

GALLERY_PAGE("83-daily-combo", ComboPopup, 10);
GALLERY_PAGE("83-daily-combo-old", ComboPopupOld, 60);
GALLERY_PAGE("83-daily-combo-tile", ComboTile, 10);

}  // namespace
