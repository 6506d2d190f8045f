/*
 * Decides what a bought offer gives and how long its timed rights last. GetRewards only builds a
 * bundle, while SetPackData stores the lasting marks of the purchase, some of which HoldsRemoveAds
 * reads back. The current time is always a parameter, and callers must keep local and UTC times
 * apart: the Description pass runs on local dates, the subscription on UTC. DateNumber and
 * IsDescriptionExpired write and read the same date format and must change together.
 */
#include "home/rewards/offer_rewards.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "cards/progress/res_data.h"
#include "home/first_purchase/first_iap_manager.h"

namespace OfferRewards {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal is given no end for b and would read past a
    // shorter one.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter because tolower is undefined for a negative char.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Returns a view into the caller's text, which must outlive it; text of spaces alone becomes
// empty.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Kinds always granted once, whatever the quantity.
void AddKind(RewardBundle& bundle, RewardType type, int32_t quantity) {
    // Set also covers repeated rows: two CardVipPack rows leave 1, not 2.
    if (type == RewardType::RemoveAd || type == RewardType::CardVipPack || type == RewardType::CardBoxSpecial) {
        bundle.Set(type, 1);
    } else {
        bundle.Add(type, quantity);
    }
}

// The kinds an item row can name; a kind missing here cannot be granted by name.
constexpr RewardType kItemKinds[] = {RewardType::PackCommon,    RewardType::PackRare,     RewardType::PackUnique,
                                     RewardType::PackEpic,      RewardType::PackLegendary, RewardType::PackUltimate,
                                     RewardType::CardVipPack,   RewardType::CardBoxSpecial, RewardType::PackSub};

}  // namespace

RewardBundle GetRewards(const OfferCatalogue::Offer& offer, const ComboLookup& combos) {
    RewardBundle bundle;
    for (const OfferCatalogue::Content& content : offer.contents) {
        switch (content.kind) {
            case OfferCatalogue::ContentKind::Gems:
                AddKind(bundle, RewardType::Gem, content.quantity);
                break;
            case OfferCatalogue::ContentKind::Gold:
                AddKind(bundle, RewardType::Gold, content.quantity);
                break;
            case OfferCatalogue::ContentKind::RemoveAds:
                AddKind(bundle, RewardType::RemoveAd, 1);
                break;
            case OfferCatalogue::ContentKind::Item: {
                const std::string_view name = Trim(content.data);
                // This name is matched exactly, unlike the kind names below, which ignore case.
                if (name == "combopack") {
                    // The lookup is empty by default, and calling an empty std::function throws,
                    // so it is tested first.
                    const auto combo = combos ? combos(offer.id) : std::nullopt;
                    if (!combo) break;
                    for (const auto& [rarity, quantity] : *combo) {
                        // The range is checked before the cast to ECardRarity; an entry outside it
                        // is dropped and the others still count. Quantities come from the combo,
                        // not from the offer row.
                        if (rarity >= 0 && rarity < kCardRarityCount) {
                            AddKind(bundle, RewardKinds::PackOf(static_cast<ECardRarity>(rarity)), quantity);
                        }
                    }
                    break;
                }
                for (RewardType kind : kItemKinds) {
                    if (EqualsIgnoringCase(name, RewardKinds::Name(kind))) {
                        AddKind(bundle, kind, content.quantity);
                        // Leaves only the search loop; the break after it ends the case.
                        break;
                    }
                }
                break;
            }
            case OfferCatalogue::ContentKind::Other:
                break;
        }
    }
    return bundle;
}

void SetPackData(const OfferCatalogue::Offer& offer, platform::DateTime localNow, platform::DateTime utcNow) {
    switch (offer.id) {
        case EPackId::VipPack:
            ResData::SetIsBoughtVipPack(true);
            break;
        case EPackId::Description:
            ResData::SetIsBoughtDescription(true);
            ResData::SetTimeCheckDescription(DateNumber(localNow));
            break;
        case EPackId::RemoveAd:
            ResData::SetIsBoughtRemoveAds(true);
            // HoldsRemoveAds reads this flag and not the one above, so both remove-ads offers set
            // it.
            ResData::SetIsBoughtRemoveAdForever(true);
            break;
        case EPackId::StarterPack:
            ResData::SetIsBoughtStarterPack(true);
            break;
        case EPackId::VipPack2:
        case EPackId::VipPack3:
            ResData::SetIsBoughtVipPackNew(true);
            break;
        case EPackId::RemoveAdDiscount:
            ResData::SetIsBoughtRemoveAdsDiscount(true);
            ResData::SetIsBoughtRemoveAdForever(true);
            break;
        case EPackId::BoxSpecial:
        case EPackId::BoxSpecialNew:
            ResData::SetIsBoughtBoxSpecial(true);
            break;
        case EPackId::GemSale:
            ResData::SetIsBoughtGemSale(true);
            break;
        case EPackId::Subscription:
            ResData::SetIsBoughtSubscription(true);
            ResData::SetSubscriptionTimeBought(utcNow);
            // With a period of 30 days, a purchase on 1 March at 10:00 UTC ends on 31 March at
            // 10:00 UTC.
            ResData::SetSubscriptionTimeExpire(utcNow.AddDays(offer.periodDays));
            break;
        case EPackId::SamsaraPack:
            FirstIAPManager::OnBuyFirstIAP();
            break;
        default:
            break;
    }
}

// 8 March 2025 becomes 20250000 + 300 + 8 = 20250308.
int32_t DateNumber(platform::DateTime day) { return day.Year() * 10000 + day.Month() * 100 + day.Day(); }

bool IsDescriptionExpired(int32_t takenYmd, platform::DateTime today) {
    // Undoes DateNumber: 20250308 gives 2025, then 202503 % 100 = 3, then 8. A stored 0 yields no
    // date and so counts as expired.
    const std::optional<platform::DateTime> taken =
        platform::DateTime::TryCreate(takenYmd / 10000, takenYmd / 100 % 100, takenYmd % 100);
    if (!taken) return true;
    // Date() drops the time of day, so calendar days count: a pass taken on 8 March still runs on
    // 14 March and has expired on 15 March.
    return platform::DateTime::WholeDaysBetween(*taken, today.Date()) >= kDescriptionDays;
}

platform::DateTime SubscriptionGrantFrom(platform::DateTime lastReward, platform::DateTime timeBought) {
    // For a purchase on 1 March at 10:00 with no later grant, counting starts at 09:59, so the
    // first whole day is complete at 09:59 on 2 March.
    return lastReward < timeBought ? timeBought.AddMinutes(-1) : lastReward;
}

int32_t SubscriptionDaysDue(platform::DateTime lastReward, platform::DateTime timeBought, platform::DateTime expire,
                            platform::DateTime now) {
    const platform::DateTime last = SubscriptionGrantFrom(lastReward, timeBought);
    // Time after the end earns nothing: counted from 1 March 09:59 with the end on 31 March 10:00,
    // a call on 5 April gives 30 days. kMaxSubscriptionDays is not applied to this result.
    const platform::DateTime until = now < expire ? now : expire;
    return platform::DateTime::WholeDaysBetween(last, until);
}

bool HoldsRemoveAds(platform::DateTime today, platform::DateTime nowUtc, bool subscriptionRemovesAds) {
    if (ResData::IsBoughtRemoveAdForever()) return true;
    if (ResData::IsBoughtDescription() && !IsDescriptionExpired(ResData::TimeCheckDescription(), today)) return true;
    // The moment of expiry itself still counts as running.
    return subscriptionRemovesAds && ResData::IsBoughtSubscription() && nowUtc <= ResData::SubscriptionTimeExpire();
}

}  // namespace OfferRewards
