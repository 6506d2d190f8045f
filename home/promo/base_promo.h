// BasePromo: base of the offer popups. Each popup sells one offer (`_ePackId`); its buy button
// takes the offer through GlobalManager::BuyOffer (the store, then the grant and its reward
// popup), and on a confirmed purchase the popup marks the offer held, refreshes the hub's offer
// buttons and hides. Showing it marks the offer shown (ResData::SetPackShow) and hides the hub's
// showcase model; hiding it shows the model again.
//
// Life: made from its template on first use, set up once when first active (Start ->
// SetUpPromo -> SetupItem, which fills the content tiles from the offer's contents) and reused.
// A buy in progress ignores further taps; a failed payment says so in a toast.
#pragma once

#include <vector>

#include "cards/progress/e_pack_id.h"
#include "framework/dialog/dialog.h"
#include "home/rewards/offer_catalogue.h"
#include "home/promo/bind_guard.h"
#include "home/promo/pack_item.h"
#include "home/promo/promo_offers.h"
#include "platform/clone_map.h"
#include "platform/object.h"
#include "platform/ui/button.h"

class BasePromo : public Tolm::Dialog {
public:
    static constexpr const char* kPaymentFailedToast = "The purchase did not go through. Please try again.";

    // ---- scene data ----
    EPackId _ePackId = EPackId::None;
    platform::Ref<platform::ui::Button> _btnClose;
    platform::Ref<platform::ui::Button> _btnBuyPack;
    std::vector<platform::Ref<PackItem>> _packItems;

    BasePromo() = default;
    BasePromo(const BasePromo& other) = default;

    void Start() override;
    void RemapReferences(const platform::CloneMap& map) override;
    void Show(Action onShow = {}) override;
    void Hide(Action onHide = {}) override;

    // Binds close -> Hide and buy -> OnBuyPack, looks up the offer, then SetupItem.
    virtual void SetUpPromo();
    // Fills the content tiles; the base fills none.
    virtual void SetupItem() {}
    virtual void InitPromo() {}
    // The buy button: takes the offer through the store.
    virtual void OnBuyPack();
    // The offer was taken: held flag, hub buttons refreshed, popup hidden.
    virtual void OnBuyPackSuccess();

    // The offer sold (title and contents), or null when it is not on sale.
    const OfferCatalogue::Offer* Offer() const { return offer_; }
    bool IsBuying() const { return buying_; }

protected:
    // Sets each tile's text that `texts` gives.
    void FillTiles(const PromoOffers::TileTexts& texts);

private:
    BindGuard bound_;
    const OfferCatalogue::Offer* offer_ = nullptr;
    bool buying_ = false;
};
