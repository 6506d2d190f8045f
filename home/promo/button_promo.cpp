#include "home/promo/button_promo.h"

#include <string>

#include "framework/dialog/dialog_manager.h"
#include "home/promo/box_special.h"
#include "home/promo/first_iap_button.h"
#include "home/promo/first_time_top_up.h"
#include "home/promo/gem_sale.h"
#include "home/promo/promo_offers.h"
#include "home/promo/promo_services.h"
#include "home/promo/remove_ad_discount.h"
#include "services/analytics/analytics_manager.h"
#include "services/data/data_sdk_manager.h"

void ButtonPromo::Start() { EnsureStarted(); }

// The hub may refresh a button before its first activation: the badge must have read its stored
// time by then, so a limited time that ran out while the game was closed hides the button at once.
void ButtonPromo::EnsureStarted() {
    if (!bound_.First()) return;
    if (_timeNotify) _timeNotify->InitNotify();
    if (!_buttonPromo) return;
    _buttonPromo->onClick.AddListener([self = platform::Ref<ButtonPromo>(this)] {
        if (self) self->OnClickButtonPromo();
    });
}

void ButtonPromo::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_buttonPromo);
    map.Remap(_timeNotify);
}

void ButtonPromo::RefreshButtonPromo() {
    EnsureStarted();
    if (_timeNotify) {
        _timeNotify->RefreshNotify();
        // A badge counts down only while it is on screen: a countdown that ran out while the hub
        // was away ends now, as the next start would end it (a limited time is then over).
        if (_timeNotify->_remainingSeconds <= 0 && !_timeNotify->isDoneNotify) _timeNotify->InitNotify();
    }
    gameObject().SetActive(!IsBoughtPack() && CanShowPromo());
}

bool ButtonPromo::IsBoughtPack() const {
    if (_timeNotify && _timeNotify->isDoneNotify) return true;
    return PromoOffers::IsBoughtPack(_packId);
}

bool ButtonPromo::CanShowPromo() const {
    return _packId != EPackId::RemoveAdDiscount || DataSdkManager::UserData::AdInterstitial() > 0;
}

void ButtonPromo::OnClickButtonPromo() {
    const std::string_view uiName = PromoOffers::ButtonUiName(_packId);
    if (uiName.empty()) return;
    AnalyticsManager::LogEvent("home_screen_click", "ui_name", std::string(uiName));
    switch (_packId) {
        case EPackId::RemoveAdDiscount: Tolm::DialogManager::Show<RemoveAdDiscount>(); break;
        case EPackId::BoxSpecial:
        case EPackId::BoxSpecialNew: Tolm::DialogManager::Show<BoxSpecial>(); break;
        case EPackId::GemSale: Tolm::DialogManager::Show<GemSale>(); break;
        case EPackId::FirstTimeIAP: Tolm::DialogManager::Show<FirstTimeTopUp>(); break;
        case EPackId::SamsaraPack: PromoServices::ShowFirstPurchaseDialog(); break;
        default: break;
    }
}

void FirstIAPButton::RemapReferences(const platform::CloneMap& map) {
    ButtonPromo::RemapReferences(map);
    map.Remap(_objNotify);
}

void FirstIAPButton::RefreshButtonPromo() {
    ButtonPromo::RefreshButtonPromo();
    if (_objNotify) _objNotify->SetActive(true);
}
