#pragma once
// AdsManagerTrackingEvent: turns the ad life-cycle events (AdsManagerCallbacks) into analytics.
//
// Each life-cycle step of a tracked format becomes one analytics event ("ad_<format>_<step>",
// format banner, openad, inters or reward) sent to the analytics sink only with every value as
// text; a shown interstitial or rewarded ad also raises the per-install counters ("prop_" +
// "ad_interstitial" / "ad_reward" and "prop_" + "ad_total") and sets their user properties;
// every shown ad and every click is reported to the second attribution sink; every paid event
// (native ads too) fans its revenue out through AnalyticsManager::LogAdRevenue, unless the
// revenue is invalid (below 0, or above 0.9 from China).
//
//   AdsManagerTrackingEvent::Initialize(banner, inters, reward, openAd, native);
//
// Static and without state. The ads facade calls Initialize once at start-up (when the settings
// ask for ad tracking), with, per format, whether the format has a network; the handlers stay
// subscribed for the life of the engine. All handlers run on the main thread, where the ad core
// raises the life-cycle events.

#include <string>
#include <string_view>

#include "services/data/ad_data.h"
#include "services/data/ad_paid.h"

class AdsManagerTrackingEvent {
public:
    // Subscribes the handlers to the life-cycle events of each format whose flag is true.
    static void Initialize(bool isBannerActive, bool isIntersActive, bool isRewardActive, bool isOpenAdActive,
                           bool isNativeActive);

    // A load time in whole seconds: 0 for 0 or less, 1 up to 1 s, else the whole part.
    static int RoundTime(float time);

    // The paid-event handler of every format: reports valid revenue, refuses the rest with an
    // error line.
    static void OnPaid(const Vexlo::Data::AdData& ad, const Vexlo::Data::AdPaid& paid);
    // Whether a revenue from `countryCode` (as received) is refused: anything but a finite number
    // above 0, and above 0.9 from China.
    static bool IsInvalidRevenue(double revenue, std::string_view countryCode);
};
