// The offer tiles' cells: StarterPackShop, VipPackShop and SubscriptionPackShop.
#include <string>

#include "cards/progress/res_data.h"
#include "home/shop/starter_pack_shop.h"
#include "home/shop/subscription_pack_shop.h"
#include "home/shop/vip_pack_shop.h"

using Kind = OfferCatalogue::ContentKind;

// The base call comes first because it sets _offer; without an offer the cells keep their texts.
// The order is gold, gems, items, and only gold is scaled: 100 units show as 1000.
void StarterPackShop::InitItem() {
    BasePackShop::InitItem();
    if (!_offer) return;
    Fill(0, std::to_string(Sum(Kind::Gold) * ResData::MulNumVisualGold));
    Fill(1, std::to_string(Sum(Kind::Gems)));
    Fill(2, std::to_string(Sum(Kind::Item)));
}

void VipPackShop::InitItem() {
    BasePackShop::InitItem();
    if (!_offer) return;
    // The first three cells get fixed texts, so a change to the offer's contents reaches only
    // cells 3 and 4.
    Fill(0, "");
    Fill(1, "");
    Fill(2, "4");
    Fill(3, std::to_string(Sum(Kind::Gold) * ResData::MulNumVisualGold));
    Fill(4, std::to_string(Sum(Kind::Gems)));
}

void SubscriptionPackShop::InitItem() {
    BasePackShop::InitItem();
    if (!_offer) return;
    // Only the amounts come from the offer; the seven days are fixed text.
    Fill(0, "<color=white>" + std::to_string(Sum(Kind::Gems)) + " gem</color> / day / 7 days");
    Fill(1, "<color=white>" + std::to_string(Sum(Kind::Item)) + " Special Pack</color> / day / 7 days");
    Fill(2, "<color=white>Remove Ads</color> / day / 7 days");
}
