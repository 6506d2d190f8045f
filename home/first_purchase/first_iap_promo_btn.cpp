/*
 * Shows the button and its badge from FirstIAPManager's stored state, which is read again at each
 * refresh and not cached. Enabling, a taken offer and the timer in Update all end in
 * RefreshButtonPromo.
 */
#include "home/first_purchase/first_iap_promo_btn.h"

#include "framework/dialog/dialog_manager.h"
#include "home/rewards/offer_events.h"
#include "home/first_purchase/first_iap_dialog.h"
#include "home/first_purchase/first_iap_manager.h"
#include "platform/time.h"

void FirstIAPPromoBtn::Awake() {
    if (bound_ || !_button) return;
    bound_ = true;
    _button->onClick.AddListener([self = platform::Ref<FirstIAPPromoBtn>(this)] {
        if (self) self->OnClick();
    });
}

void FirstIAPPromoBtn::OnEnable() {
    offerToken_ = OfferEvents::OnOfferTaken.Subscribe([self = platform::Ref<FirstIAPPromoBtn>(this)](EPackId) {
        if (self) self->RefreshButtonPromo();
    });
    RefreshButtonPromo();
}

void FirstIAPPromoBtn::OnDisable() {
    if (offerToken_ != 0) OfferEvents::OnOfferTaken.Unsubscribe(offerToken_);
    offerToken_ = 0;
}

void FirstIAPPromoBtn::Update() {
    // Unscaled time keeps the refresh going while the game's time scale is 0.
    sinceRefresh_ += platform::Time::UnscaledDeltaTime();
    if (sinceRefresh_ < kRefreshSeconds) return;
    RefreshButtonPromo();
}

void FirstIAPPromoBtn::RefreshButtonPromo() {
    // Any refresh restarts the second, including one caused by an offer.
    sinceRefresh_ = 0;
    if (baseRefresh) baseRefresh(*this);
    // CanCollectNow also runs the daily allowance step, so this refresh can write stored state as
    // well as read it.
    if (_objNotify) _objNotify->SetActive(FirstIAPManager::CanCollectNow());
    const bool visible = !FirstIAPManager::IsBuyFirstIAP() || FirstIAPManager::GetCollectedItemCount() < FirstIAPManager::kRewardCount;
    if (_visual) _visual->SetActive(visible);
}

void FirstIAPPromoBtn::OnClick() { Tolm::DialogManager::Show<FirstIAPDialog>(); }

void FirstIAPPromoBtn::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_button);
    map.Remap(_visual);
    map.Remap(_objNotify);
}
