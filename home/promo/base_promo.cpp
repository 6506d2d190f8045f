/*
 * Runs a promo dialog for a single offer id, from lookup to purchase. Start calls SetUpPromo,
 * which binds the buttons, finds the offer and hands over to SetupItem. Showing the dialog
 * switches the hub's main model off and hiding it switches the model on again. A granted purchase
 * is recorded, then the hub's button is refreshed and the dialog closes.
 */
#include "home/promo/base_promo.h"

#include "cards/progress/res_data.h"
#include "framework/dialog/dialog_manager.h"
#include "home/app/global_manager.h"
#include "home/hub/home_ui.h"
#include "platform/engine.h"
#include "platform/log.h"

void BasePromo::Start() { SetUpPromo(); }

void BasePromo::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_btnClose);
    map.Remap(_btnBuyPack);
    for (auto& item : _packItems) map.Remap(item);
}

void BasePromo::Show(Action onShow) {
    Tolm::Dialog::Show(std::move(onShow));
    HomeUI::ActiveModelMainIfPresent(false);
    ResData::SetPackShow(_ePackId);
}

void BasePromo::Hide(Action onHide) {
    Tolm::Dialog::Hide(std::move(onHide));
    HomeUI::ActiveModelMainIfPresent(true);
}

void BasePromo::SetUpPromo() {
    if (bound_.First()) {
        const platform::Ref<BasePromo> self(this);
        if (_btnClose) _btnClose->onClick.AddListener([self] {
            if (self) self->Hide();
        });
        if (_btnBuyPack) _btnBuyPack->onClick.AddListener([self] {
            if (self) self->OnBuyPack();
        });
    }
    GlobalManager* global = GlobalManager::Instance();
    // Null when the manager, its offer list or the offer is missing. SetupItem is called even then
    // and has to cope with it.
    offer_ = global && global->offers ? global->offers->Find(_ePackId) : nullptr;
    SetupItem();
}

void BasePromo::OnBuyPack() {
    // Ignores further presses until the outcome arrives. Every outcome clears the flag, so a
    // failed or cancelled purchase can be tried again.
    if (buying_) return;
    buying_ = true;
    GlobalManager::BuyOffer(_ePackId, [self = platform::Ref<BasePromo>(this)](GlobalManager::OfferOutcome outcome) {
        if (!self) return;
        self->buying_ = false;
        switch (outcome) {
            case GlobalManager::OfferOutcome::Granted: self->OnBuyPackSuccess(); break;
            case GlobalManager::OfferOutcome::PaymentFailed:
                Tolm::DialogManager::ShowNotification(kPaymentFailedToast, 2.0f, -100.0f, 125.0f);
                break;
            case GlobalManager::OfferOutcome::Cancelled: break;
            case GlobalManager::OfferOutcome::NeedsPriorPurchase:
            case GlobalManager::OfferOutcome::NotOnSale:
                platform::Log::Warning("BasePromo: the offer " + std::to_string(static_cast<int>(self->_ePackId)) +
                                       " cannot be bought here");
                break;
        }
    });
}

void BasePromo::OnBuyPackSuccess() {
    // Recorded before the refresh, so that the hub's button can reflect the purchase.
    PromoOffers::SetBoughtPack(_ePackId);
    if (auto* hub = platform::Engine::Current().FindObjectOfType<HomeUI>()) hub->RefreshPromoButton();
    Hide();
}

void BasePromo::FillTiles(const PromoOffers::TileTexts& texts) {
    // Stops at the shorter list. An unset text leaves its tile unchanged.
    for (size_t i = 0; i < texts.size() && i < _packItems.size(); ++i) {
        if (texts[i] && _packItems[i]) _packItems[i]->InitItem(nullptr, *texts[i]);
    }
}
