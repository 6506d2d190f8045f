// PromoOffers: what the offer popups show and what they mark, as plain functions: the texts of
// each popup's content tiles (from the offer's contents), the held flag a taken offer's popup
// sets, whether an offer button's offer counts as held, and the name a button logs.
//
//   std::vector<std::optional<std::string>> tiles = PromoOffers::StarterPackTiles(offer);
//   PromoOffers::SetBoughtPack(EPackId::GemSale);   // ResData::IsBoughtGemSale
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/progress/e_pack_id.h"
#include "home/rewards/offer_catalogue.h"

namespace PromoOffers {

// Tile texts, tile by tile; none leaves the tile as laid out.
using TileTexts = std::vector<std::optional<std::string>>;

// The sum of the quantities of the offer's entries of `kind`.
int32_t Sum(const OfferCatalogue::Offer& offer, OfferCatalogue::ContentKind kind);

// Tile 0: the items' quantities; 1: the gold as shown (x10); 2: the gems.
TileTexts StarterPackTiles(const OfferCatalogue::Offer& offer);
// Tiles 0 and 1 empty; 2: "4"; 3: the gold as shown; 4: the gems.
TileTexts VipPackTiles(const OfferCatalogue::Offer& offer);
// Tile 1: the gems.
TileTexts RemoveAdDiscountTiles(const OfferCatalogue::Offer& offer);

// Sets the stored held flag of an offer bought from its popup; offers without one set nothing.
void SetBoughtPack(EPackId id);
// An offer button's offer already held (the button hides): the discount or remove-ads for the
// discount, the special box or VIP pack for the special box, the gem sale, the first top-up
// reward; any other offer is never held.
bool IsBoughtPack(EPackId id);
// The "ui_name" an offer button logs, empty for an offer whose button opens nothing.
std::string_view ButtonUiName(EPackId id);

}  // namespace PromoOffers
