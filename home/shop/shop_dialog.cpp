/*
 * Drives the shop page: each activation shows the banner, sets the sections from the stored held
 * flags and subscribes to taken offers, and deactivation unsubscribes. A taken offer leads back to
 * ShowData after a delay, so sections are decided in that one place. The scroll methods measure an
 * anchor inside the content and move the content the opposite way.
 */
#include "home/shop/shop_dialog.h"

#include <exception>

#include "cards/progress/res_data.h"
#include "framework/dialog/dialog_manager.h"
#include "home/combo/combo_manager.h"
#include "home/combo/daily_combo_selector.h"
#include "home/hud/gem_ui.h"
#include "home/app/global_manager.h"
#include "home/hud/gold_ui.h"
#include "home/hub/home_ui.h"
#include "home/rewards/offer_events.h"
#include "home/shop/shop_rules.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween/ease.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/layout_rebuilder.h"

namespace {

using _Games::KorScripts::Combo::ComboManager;
using _Games::KorScripts::Combo::DailyComboSelector;

// The scene's daily combos, looked up (never made: a made one would hold no table).
ComboManager* TodaysCombos() { return platform::Engine::Current().FindObjectOfType<ComboManager>(); }

}  // namespace

void ShopDialog::Awake() {
    if (bound_) return;
    bound_ = true;
    // bound_ keeps a repeated Awake from adding a second back handler, which would run the hide
    // and the return home twice.
    if (_bottomControls) _bottomControls->AddOnBackClick([self = platform::Ref<ShopDialog>(this)] {
        if (!self) return;
        self->Hide();
        Tolm::DialogManager::Show<HomeUI>();
    });
}

void ShopDialog::Start() {
    if (ComboManager* combos = TodaysCombos(); combos && _comboTile) _comboTile->Set(combos->GetCurrentCombo());
}

void ShopDialog::OnEnable() {
    GlobalManager::Ads().ShowBanner(kBannerPlacement);
    ShowData();
    // The token is kept for OnDisable. Without that pairing each reopening would add a listener,
    // and one taken offer would schedule several refreshes.
    offerToken_ = OfferEvents::OnOfferTaken.Subscribe([self = platform::Ref<ShopDialog>(this)](EPackId id) {
        if (self) self->OnOfferTaken(id);
    });
    GlobalManager::CheckAndClaimDailySubReward();
    // The gem and gold counters stand over the page (they may have been made before it): the
    // prices are paid from them.
    if (Tolm::DialogManager::Instance()) {
        // Gold is raised first and gems second, so the gem counter ends as the last sibling.
        if (GoldUI* gold = Tolm::DialogManager::Show<GoldUI>()) gold->transform().SetAsLastSibling();
        if (GemUI* gem = Tolm::DialogManager::Show<GemUI>()) gem->transform().SetAsLastSibling();
    }
}

void ShopDialog::OnDisable() {
    // Zero means not subscribed, so a second OnDisable removes nothing.
    if (offerToken_ != 0) OfferEvents::OnOfferTaken.Unsubscribe(offerToken_);
    offerToken_ = 0;
}

// Reads the held flags anew on each run and keeps no result, so it can be repeated at any time.
// Sections must be switched before the layout is rebuilt, or the page would be measured with the
// old ones.
void ShopDialog::ShowData() {
    ShopRules::HeldOffers held;
    held.starterPack = ResData::IsBoughtStarterPack();
    held.vipPackNew = ResData::IsBoughtVipPackNew();
    held.subscription = ResData::IsBoughtSubscription();
    held.removeAdsDiscount = ResData::IsBoughtRemoveAdsDiscount();
    held.removeAds = ResData::IsBoughtRemoveAds();
    const ShopRules::Sections shown = ShopRules::VisibleSections(held);
    auto set = [](platform::Ref<platform::GameObject>& section, bool active) {
        if (section) section->SetActive(active);
    };
    set(_starterPack, shown.starterPack);
    set(_vipPack, shown.vipPack);
    set(_subscriptionPack, shown.subscription);
    set(_removeAdPack, shown.removeAds);
    set(_titlePacks, shown.title);
    // Without the day's combos (a scene without their manager) the tile's slot stays hidden; a new
    // day brings the new combo, and the slot hides once today's combo is taken.
    const bool comboShown = _comboTile && TodaysCombos();
    if (comboShown) _comboTile->OnOpenPack();
    set(_comboShopItem, comboShown && !DailyComboSelector::IsBuyPackToday());
    if (!_shopContent) return;
    platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*_shopContent);
    // Off and on again, so the page's length follows the hidden sections now.
    if (auto* fitter = _shopContent->gameObject().GetComponent<platform::ui::ContentSizeFitter>()) {
        fitter->SetEnabled(false);
        fitter->SetEnabled(true);
        platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*_shopContent);
    }
}

bool ShopDialog::IsShowData(EPackId id) const {
    return ShopRules::IsShopOffer(id);
}

void ShopDialog::OnOfferTaken(EPackId id) {
    // Offers outside the shop's own change no section, so they schedule no refresh.
    if (!IsShowData(id)) return;
    // The callback tests its Ref because the shop may be gone when the half second is over.
    Invoke("ShowData", kRefreshAfterOfferSeconds, [self = platform::Ref<ShopDialog>(this)] {
        if (!self) return;
        // The sections are evaluated again on the next activation.
        try {
            self->ShowData();
        } catch (const std::exception& error) {
            platform::Log::Warning(std::string("Shop: the sections were not refreshed: ") + error.what());
        }
    });
}

float ShopDialog::AnchorY(platform::ui::RectTransform* anchor) {
    // Rebuilt before reading, since a section switched just now would leave the anchor at its old
    // position. A missing anchor gives 0, the unscrolled position.
    if (_shopContent) platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*_shopContent);
    return anchor ? anchor->AnchoredPosition().y : 0.0f;
}

void ShopDialog::GotoFreePack() {
    if (!_shopContent || !_tfPack) return;
    // The sign flips because moving the content up brings a lower anchor into view: an anchor at y
    // -800 puts the content at 800.
    _shopContent->SetAnchoredPosition({0, -AnchorY(_tfPack.Get())});
}

void ShopDialog::GotoGemPack() {
    if (!_shopContent || !_tfGem) return;
    // The target is computed once, at the call; a layout change during the 0.25 s scroll doesn't
    // move it.
    platform::Tweens::AnchorPos(*_shopContent, {0, -AnchorY(_tfGem.Get())}, kScrollSeconds).SetEase(platform::Ease::Linear);
}

void ShopDialog::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_bottomControls);
    map.Remap(_shopContent);
    // The loop takes addresses so that the fields themselves are remapped, not copies. A new
    // section field has to join this list, or a cloned shop would keep the reference it was copied
    // with.
    for (auto* section : {&_titlePacks, &_starterPack, &_vipPack, &_subscriptionPack, &_removeAdPack, &_comboShopItem})
        map.Remap(*section);
    map.Remap(_comboTile);
    map.Remap(_tfPack);
    map.Remap(_tfGem);
}
