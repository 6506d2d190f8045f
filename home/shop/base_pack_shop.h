// BasePackShop: an offer tile of the shop (starter pack, VIP pack, subscription, remove ads, the
// gem and gold packs): its buy button buys the offer through GlobalManager::BuyOffer, which grants
// it and sets its held flag once the store confirms. Tiles with content cells fill them when they
// start (InitItem), from the offer's contents summed by kind.
#pragma once

#include <cstdint>
#include <vector>

#include "cards/progress/e_pack_id.h"
#include "home/rewards/offer_catalogue.h"
#include "home/shop/shop_offer_cell.h"
#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class BasePackShop : public platform::Component {
public:
    EPackId _ePackId = EPackId::None;
    std::vector<platform::Ref<ShopOfferCell>> _packItems;
    platform::Ref<platform::ui::Button> _buyButton;
    platform::Ref<platform::ui::Text> _txtTitle;  // optional: the offer's title

    void Awake() override;
    void Start() override { InitItem(); }
    void RemapReferences(const platform::CloneMap& map) override;

    // Resolves the offer when the tile has content cells; the tiles fill their cells.
    virtual void InitItem();
    // Buys the offer.
    void OnBuyClicked();

    const OfferCatalogue::Offer* Offer() const { return _offer; }

protected:
    // The sum of the offer's contents of `kind` (0 without an offer).
    int32_t Sum(OfferCatalogue::ContentKind kind) const;
    // Cell `index` shows `text` (a missing cell is skipped).
    void Fill(std::size_t index, const std::string& text);

    const OfferCatalogue::Offer* _offer = nullptr;

private:
    bool bound_ = false;
};
