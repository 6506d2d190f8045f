/*
 * Works out the texts on an offer popup's content tiles and links a pack id to its bought flags in
 * ResData and to its logged name. The tile functions add up the offer's contents through Sum and
 * return texts by position, so their order has to match the tiles of the popup that shows them.
 * The three functions that take an EPackId are separate switches with different cases, so a new
 * pack has to be considered in each of them.
 */
#include "home/promo/promo_offers.h"

#include "cards/progress/res_data.h"

namespace PromoOffers {

using Kind = OfferCatalogue::ContentKind;

// Several entries of one kind add up: gems of 100 and 50 give 150. A kind the offer lacks gives 0.
int32_t Sum(const OfferCatalogue::Offer& offer, Kind kind) {
    int32_t total = 0;
    for (const OfferCatalogue::Content& content : offer.contents) {
        if (content.kind == kind) total += content.quantity;
    }
    return total;
}

namespace {
// The factor touches the text alone; the offer's quantity stays unscaled. With a factor of 10, a
// sum of 500 reads "5000".
std::string ShownGold(const OfferCatalogue::Offer& offer) {
    return std::to_string(Sum(offer, Kind::Gold) * ResData::MulNumVisualGold);
}
}  // namespace

TileTexts StarterPackTiles(const OfferCatalogue::Offer& offer) {
    return {std::to_string(Sum(offer, Kind::Item)), ShownGold(offer), std::to_string(Sum(offer, Kind::Gems))};
}

TileTexts VipPackTiles(const OfferCatalogue::Offer& offer) {
    // The first two entries are empty strings, not nullopt, so they count as texts for their
    // tiles.
    return {std::string(), std::string(), std::string("4"), ShownGold(offer), std::to_string(Sum(offer, Kind::Gems))};
}

TileTexts RemoveAdDiscountTiles(const OfferCatalogue::Offer& offer) {
    // The leading nullopt holds the place of tile 0, which puts the gems at index 1.
    return {std::nullopt, std::to_string(Sum(offer, Kind::Gems))};
}

void SetBoughtPack(EPackId id) {
    switch (id) {
        case EPackId::RemoveAd: ResData::SetIsBoughtRemoveAds(true); break;
        case EPackId::StarterPack: ResData::SetIsBoughtStarterPack(true); break;
        case EPackId::VipPack2:
        case EPackId::VipPack3: ResData::SetIsBoughtVipPackNew(true); break;
        case EPackId::Subscription: ResData::SetIsBoughtSubscription(true); break;
        case EPackId::RemoveAdDiscount: ResData::SetIsBoughtRemoveAdsDiscount(true); break;
        case EPackId::BoxSpecial:
        case EPackId::BoxSpecialNew: ResData::SetIsBoughtBoxSpecial(true); break;
        case EPackId::GemSale: ResData::SetIsBoughtGemSale(true); break;
        case EPackId::FirstTimeIAP: ResData::SetIsBoughtRewardFirstIAP(true); break;
        default: break;
    }
}

bool IsBoughtPack(EPackId id) {
    switch (id) {
        // Either flag is enough, so owning the full remove-ads also hides the discount's button.
        case EPackId::RemoveAdDiscount: return ResData::IsBoughtRemoveAdsDiscount() || ResData::IsBoughtRemoveAds();
        case EPackId::BoxSpecial:
        case EPackId::BoxSpecialNew: return ResData::IsBoughtBoxSpecial() || ResData::IsBoughtVipPackNew();
        case EPackId::GemSale: return ResData::IsBoughtGemSale();
        case EPackId::FirstTimeIAP: return ResData::IsBoughtRewardFirstIAP();
        default: return false;
    }
}

// The names are string literals, so the returned view stays valid after the call.
std::string_view ButtonUiName(EPackId id) {
    switch (id) {
        case EPackId::RemoveAdDiscount: return "remove_ad_discount";
        case EPackId::BoxSpecial:
        case EPackId::BoxSpecialNew: return "box_special";
        case EPackId::GemSale: return "gem_sale";
        case EPackId::FirstTimeIAP: return "first_time_popup";
        case EPackId::SamsaraPack: return "samsara_pack";
        default: return {};
    }
}

}  // namespace PromoOffers
