// ShopRules: the shop's decisions as plain functions: which offer sections show for the offers the
// player holds, which offers count as the shop's own, and the daily free claim of the gem and gold
// tiles (at most one free claim per 24 hours, measured from the last free claim).
//
//   ShopRules::Sections shown = ShopRules::VisibleSections(held);
//   if (ShopRules::IsNewDayFree(Prefs::GetString(key), clock.LocalNow())) ...
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cards/progress/e_pack_id.h"
#include "platform/date_time.h"

namespace ShopRules {

// The offers the player holds, as far as the shop's sections depend on them.
struct HeldOffers {
    bool starterPack = false;
    bool vipPackNew = false;
    bool subscription = false;
    bool removeAdsDiscount = false;
    bool removeAds = false;
};
struct Sections {
    bool title = false;
    bool starterPack = false;
    bool vipPack = false;
    bool subscription = false;
    bool removeAds = false;
    friend bool operator==(const Sections&, const Sections&) = default;
};
// A held offer's section hides; remove ads also hides once any way of removing them is held (the
// new VIP pack removes them); the title row shows while any section does.
Sections VisibleSections(const HeldOffers& held);
// The offers whose grant changes the sections: StarterPack, VipPack2, VipPack3, Subscription,
// RemoveAd, RemoveAdDiscount.
bool IsShopOffer(EPackId id);

// Amounts of the daily gem and gold tiles, in units (gold shows x10).
inline constexpr int kFreeClaimAmount = 5;
inline constexpr int kAdClaimAmount = 20;
// The amount a tile gives now: the advertisement amount once the free claim is taken.
inline constexpr int ClaimAmount(bool isClaimFree) { return isClaimFree ? kAdClaimAmount : kFreeClaimAmount; }

// How the time of the last free claim is stored: local time, "MM/dd/yyyy HH:mm:ss".
std::string FormatClaimTime(platform::DateTime localTime);
// The free claim is available: nothing stored, or at least 24 hours since the stored time. A text
// that does not read back as a time (an older or foreign form) counts as nothing stored, so the
// player is never locked out of the free claim.
bool IsNewDayFree(std::string_view storedText, platform::DateTime localNow);
// A stored claim time later than now (a clock set ahead, then back) counts as now: the text to
// store instead, so the free claim returns at most 24 hours from now; nothing when it may stay.
std::optional<std::string> ClaimTimeToKeep(std::string_view storedText, platform::DateTime localNow);

}  // namespace ShopRules
