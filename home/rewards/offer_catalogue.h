// OfferCatalogue: the offers the popups, the daily combo, the shop and the first-purchase track
// sell: each offer's kind, store product id, title, subscription period and contents, read from
// data/home/offers.csv.
//
//   platform::Result<OfferCatalogue> offers = OfferCatalogue::Load(dataRoot / "home");
//   const OfferCatalogue::Offer* vip = offers->Find(EPackId::VipPack);
//
// offers.csv: offer,product,title,period_days,kind,quantity,data: one row per content entry, in
// content order; the rows of one offer lie together and repeat its product, title and period.
// `offer` is an EPackId name; `kind` is gems, gold, remove_ads, item or other; `data` names what an
// item grants (a RewardType pack name, CardVipPack, CardBoxSpecial, PackSub, or "combopack").
// `period_days` is the subscription's length (0 for every other offer). A missing file, a bad cell,
// an offer given twice apart or with differing product, title or period, or a product id used by
// two offers fails the load with one message naming file, line and field.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "cards/progress/e_pack_id.h"
#include "platform/result.h"

class OfferCatalogue {
public:
    static constexpr const char* kFolder = "home";
    static constexpr const char* kFile = "offers.csv";

    enum class ContentKind { Gems, Gold, RemoveAds, Item, Other };
    struct Content {
        ContentKind kind = ContentKind::Other;
        int32_t quantity = 0;
        std::string data;
    };
    struct Offer {
        EPackId id = EPackId::None;
        std::string productId;
        std::string title;
        int32_t periodDays = 0;
        std::vector<Content> contents;
    };

    OfferCatalogue() = default;
    explicit OfferCatalogue(std::vector<Offer> offers) : offers_(std::move(offers)) {}

    [[nodiscard]] static platform::Result<OfferCatalogue> Load(const std::filesystem::path& folder);
    [[nodiscard]] static platform::Result<OfferCatalogue> LoadFromText(std::string_view text,
                                                                      const std::filesystem::path& folder);
    // The data check: Ok when Load of `dataRoot`/home would succeed.
    [[nodiscard]] static platform::Status Check(const std::filesystem::path& dataRoot);

    // The offer of that kind, or null.
    const Offer* Find(EPackId id) const;
    const std::vector<Offer>& Offers() const { return offers_; }

private:
    std::vector<Offer> offers_;
};
