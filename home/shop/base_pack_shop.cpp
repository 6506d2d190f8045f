/*
 * Shared base of a shop pack: it looks up the offer by _ePackId for the title and contents, and
 * buys by that same id.
 */
#include "home/shop/base_pack_shop.h"

#include "home/app/global_manager.h"

void BasePackShop::Awake() {
    // bound_ is set only once a button exists, so an Awake without one can still bind later.
    if (bound_ || !_buyButton) return;
    bound_ = true;
    _buyButton->onClick.AddListener([self = platform::Ref<BasePackShop>(this)] {
        if (self) self->OnBuyClicked();
    });
}

void BasePackShop::InitItem() {
    GlobalManager* manager = GlobalManager::Instance();
    const OfferCatalogue::Offer* offer = manager && manager->offers ? manager->offers->Find(_ePackId) : nullptr;
    if (_txtTitle && offer) _txtTitle->SetText(offer->title);
    // A pack without cells gets its title but leaves _offer as it was.
    if (_packItems.empty()) return;
    _offer = offer;
}

void BasePackShop::OnBuyClicked() { GlobalManager::BuyOffer(_ePackId); }

// Two contents of the kind with quantities 100 and 50 give 150; no offer gives 0.
int32_t BasePackShop::Sum(OfferCatalogue::ContentKind kind) const {
    int32_t total = 0;
    if (!_offer) return total;
    for (const auto& content : _offer->contents)
        if (content.kind == kind) total += content.quantity;
    return total;
}

void BasePackShop::Fill(std::size_t index, const std::string& text) {
    if (index < _packItems.size() && _packItems[index]) _packItems[index]->InitItem(nullptr, text);
}

void BasePackShop::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_buyButton);
    map.Remap(_txtTitle);
    for (auto& cell : _packItems) map.Remap(cell);
}
