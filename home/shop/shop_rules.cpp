/*
 * Decides from its arguments alone, reading neither clock nor storage. For the daily claim, ask
 * ClaimTimeToKeep first: a stored time ahead of now gives IsNewDayFree a negative span, which
 * would hold the claim back for longer than 24 hours.
 */
#include "home/shop/shop_rules.h"

#include "platform/time_span.h"

namespace ShopRules {

Sections VisibleSections(const HeldOffers& held) {
    Sections shown;
    shown.starterPack = !held.starterPack;
    shown.vipPack = !held.vipPackNew;
    shown.subscription = !held.subscription;
    // Holding only the new VIP pack hides two sections, its own and this one; the title stays for
    // the starter pack and subscription.
    shown.removeAds = !held.removeAdsDiscount && !held.removeAds && !held.vipPackNew;
    shown.title = shown.starterPack || shown.vipPack || shown.subscription || shown.removeAds;
    return shown;
}

bool IsShopOffer(EPackId id) {
    switch (id) {
        case EPackId::StarterPack:
        case EPackId::VipPack2:
        case EPackId::VipPack3:
        case EPackId::Subscription:
        case EPackId::RemoveAd:
        case EPackId::RemoveAdDiscount: return true;
        default: return false;
    }
}

std::string FormatClaimTime(platform::DateTime localTime) { return localTime.ToString("MM/dd/yyyy HH:mm:ss"); }

bool IsNewDayFree(std::string_view storedText, platform::DateTime localNow) {
    if (storedText.empty()) return true;
    const auto last = platform::DateTime::Parse(storedText, platform::DateTimeKind::Local);
    if (!last) return true;
    // Counts elapsed time, not calendar days: a claim at 23:00 is still closed at 01:00 and opens
    // at 23:00.
    return (localNow - *last).TotalDays() >= 1.0;
}

std::optional<std::string> ClaimTimeToKeep(std::string_view storedText, platform::DateTime localNow) {
    const auto last = platform::DateTime::Parse(storedText, platform::DateTimeKind::Local);
    // Unreadable text is left alone here, because IsNewDayFree already treats it as free.
    if (!last || *last <= localNow) return std::nullopt;
    return FormatClaimTime(localNow);
}

}  // namespace ShopRules
