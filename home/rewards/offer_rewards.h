// OfferRewards: the rules of offer grants as plain functions: an offer's contents as a reward
// bundle, the flags a taken offer sets, the end of the seven-day Description pass, the whole days
// of subscription rewards due, and whether the player holds the right to play without ads.
//
//   RewardBundle bundle = OfferRewards::GetRewards(*catalogue.Find(EPackId::StarterPack));
//   OfferRewards::SetPackData(EPackId::RemoveAd, offer, localNow, utcNow);
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "cards/progress/e_pack_id.h"
#include "home/rewards/offer_catalogue.h"
#include "home/rewards/reward_bundle.h"
#include "platform/date_time.h"

namespace OfferRewards {

// The seven days of the Description pass.
inline constexpr int32_t kDescriptionDays = 7;
// Most days of subscription rewards granted at once.
inline constexpr int32_t kMaxSubscriptionDays = 7;

// The card entries (rarity 0..5, quantity) of the daily combo sold as `id`; none: no combo.
using ComboLookup = std::function<std::optional<std::vector<std::pair<int32_t, int32_t>>>(EPackId id)>;

// The offer's contents in content order: gems and gold add up; remove ads, CardVipPack and
// CardBoxSpecial are set to 1; an item adds its quantity to the kind its trimmed name matches
// (ignoring case: PackCommon..PackUltimate, CardVipPack, CardBoxSpecial, PackSub); "combopack"
// adds the combo's packs by rarity; any other item or kind adds nothing.
RewardBundle GetRewards(const OfferCatalogue::Offer& offer, const ComboLookup& combos = {});

// The stored flags a taken offer sets (ResData). Description stores today's local date as
// yyyymmdd; Subscription stores when it was taken (UTC) and the end of its period.
void SetPackData(const OfferCatalogue::Offer& offer, platform::DateTime localNow, platform::DateTime utcNow);

// Today as year x 10000 + month x 100 + day.
int32_t DateNumber(platform::DateTime day);
// The pass taken on `takenYmd` has run out on `today`: seven calendar days have passed, or the
// stored date is not a date. A date after today (a clock set back) has not run out.
bool IsDescriptionExpired(int32_t takenYmd, platform::DateTime today);

// Where the subscription's days are counted from: the last grant, or the time taken less one
// minute when the last grant lies before it.
platform::DateTime SubscriptionGrantFrom(platform::DateTime lastReward, platform::DateTime timeBought);
// Whole days of subscription rewards due at `now` (UTC): from SubscriptionGrantFrom to the
// earlier of now and the end. The grant moves the last grant on by exactly the days it paid (not
// to now), so the part day left counts towards the next grant and the pass pays all its days,
// one a day. A clock moved back grants nothing (negative days) and never moves the last grant
// back: the last grant never lies past the end of the period, so that lock ends with the pass.
int32_t SubscriptionDaysDue(platform::DateTime lastReward, platform::DateTime timeBought, platform::DateTime expire,
                            platform::DateTime now);

// Whether ads stay off once timed rights are counted: bought for good, or a pass still running
// (the Description pass on `today`, the subscription at `nowUtc` when its contents remove ads).
bool HoldsRemoveAds(platform::DateTime today, platform::DateTime nowUtc, bool subscriptionRemovesAds);

}  // namespace OfferRewards
