/*
 * Listens to ad life-cycle callbacks and reports them as analytics events, counters and revenue.
 * Initialize pairs each active format with its table of names, and the Subscribe templates attach
 * lambdas that build a parameter list and pass it to Send. Paid events take another path: OnPaid
 * filters the revenue before AnalyticsManager receives it. The counters live in
 * DataSdkManager::UserData. No record of subscriptions is kept here, so the code relies on
 * Initialize running once.
 */
#include "services/tracking/ads_manager_tracking_event.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <string>

#include "services/ads/ads_manager_callbacks.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/sdk_param_value.h"
#include "services/analytics/tiktok_manager.h"
#include "services/data/data_sdk_manager.h"
#include "services/data/sdk_keys.h"
#include "services/utils/sdk_logger.h"
#include "services/utils/sdk_text.h"

namespace {

using Vexlo::Data::AdData;
using Vexlo::Data::AdPaid;
using Vexlo::Data::AdShowStatus;
using E = SdkKeys::Event;

// The analytics names of one format's steps; empty where the format has no such step.
struct Names {
    // The tables below fill these fields by position, and all have the same type: a field moved or
    // inserted here shifts names to the wrong step and still compiles.
    std::string_view load, loadSuccess, loadFailed, show, showSuccess, showFailed, showCompleted;
};
// The empty showFailed is never sent, because Initialize does not call SubscribeFailed for
// banners.
constexpr Names kBanner{E::AdBannerLoad,        E::AdBannerLoadSuccess, E::AdBannerLoadFailed, E::AdBannerShow,
                        E::AdBannerShowSuccess, {},                     E::AdBannerShowCompleted};
constexpr Names kOpenAd{E::AdOpenadLoad,        E::AdOpenadLoadSuccess, E::AdOpenadLoadFailed,   E::AdOpenadShow,
                        E::AdOpenadShowSuccess, E::AdOpenadShowFailed,  E::AdOpenadShowCompleted};
constexpr Names kInters{E::AdIntersLoad,        E::AdIntersLoadSuccess, E::AdIntersLoadFailed,   E::AdIntersShow,
                        E::AdIntersShowSuccess, E::AdIntersShowFailed,  E::AdIntersShowCompleted};
constexpr Names kReward{E::AdRewardLoad,        E::AdRewardLoadSuccess, E::AdRewardLoadFailed,   E::AdRewardShow,
                        E::AdRewardShowSuccess, E::AdRewardShowFailed,  E::AdRewardShowCompleted};

// Which counter a shown ad raises.
enum class Counter { None, Interstitial, Reward };

// An absent text stays absent (the analytics sink skips it).
SdkParamValue Text(const std::optional<std::string>& text) {
    // Only nullopt becomes monostate; a text that is present but empty is returned as an empty
    // string.
    if (!text) return std::monostate{};
    return *text;
}

// Each of these helpers makes one key and value pair, so the order of the calls inside the braces
// of a Send is the order of the event's parameters.
std::pair<std::string, SdkParamValue> Unit(const AdData& ad) { return {std::string(E::ParamAdUnitName), Text(ad.AdUnitId)}; }
std::pair<std::string, SdkParamValue> Placement(const AdData& ad) { return {std::string(E::ParamAdPlacement), ad.Placement}; }
std::pair<std::string, SdkParamValue> Source(const AdData& ad) { return {std::string(E::ParamAdSource), Text(ad.AdSourceName)}; }
std::pair<std::string, SdkParamValue> Message(const std::string& message) { return {std::string(E::ParamMessage), message}; }
std::pair<std::string, SdkParamValue> Duration(float time) {
    return {std::string(E::ParamDuration), AdsManagerTrackingEvent::RoundTime(time)};
}
// Reports the text from ToString rather than the enum's number, so a changed text there changes
// the reported value.
std::pair<std::string, SdkParamValue> Status(AdShowStatus status) {
    return {std::string(E::ParamStatus), std::string(Vexlo::Data::ToString(status))};
}

// The common exit of the life-cycle events; revenue, clicks and impressions bypass it.
void Send(std::string_view name, SdkParams params) { AnalyticsManager::LogAdEvent(name, params); }

// Raises a stored counter and sets its user property to the new value.
void Raise(int (*get)(), void (*set)(int), std::string_view property) {
    // Reading and storing are separate steps, which is sound only while the handlers share one
    // thread. A stored 4 becomes 5, and the property is set to "5" from the same local value.
    int value = get() + 1;
    set(value);
    AnalyticsManager::SetFirebaseProperty(property, std::to_string(value));
}

// Banners and open ads change no counter.
void RaiseCounters(Counter counter) {
    using U = DataSdkManager::UserData;
    // Leaves before the total as well, so AdTotal moves only with interstitial and rewarded ads.
    if (counter == Counter::None) return;
    if (counter == Counter::Interstitial) Raise(&U::AdInterstitial, &U::SetAdInterstitial, SdkKeys::UserProperty::AdInterstitial);
    if (counter == Counter::Reward) Raise(&U::AdReward, &U::SetAdReward, SdkKeys::UserProperty::AdReward);
    // Runs for both remaining kinds: a shown interstitial takes AdInterstitial from 2 to 3 and
    // AdTotal from 7 to 8, while AdReward stays.
    Raise(&U::AdTotal, &U::SetAdTotal, SdkKeys::UserProperty::AdTotal);
}

// The events every tracked format has.
template <class Format>
void SubscribeCommon(const Names& names) {
    // The names are captured by value, so the stored handler does not depend on the lifetime of
    // the caller's argument.
    Format::OnLoadEvent.Subscribe([names](const AdData& ad) { Send(names.load, {Unit(ad)}); });
    Format::OnLoadedEvent.Subscribe(
        [names](const AdData& ad, float time) { Send(names.loadSuccess, {Unit(ad), Duration(time), Source(ad)}); });
    // A failed load carries the error message where a successful one carries the ad source.
    Format::OnLoadedFailedEvent.Subscribe([names](const AdData& ad, float time, const std::string& message) {
        Send(names.loadFailed, {Unit(ad), Duration(time), Message(message)});
    });
    // The request to show, raised apart from OnDisplayedEvent. Placement comes first here for
    // every format, whatever unitFirst says for the later steps.
    Format::OnDisplayEvent.Subscribe([names](const AdData& ad) { Send(names.show, {Placement(ad), Unit(ad)}); });
    // Needs no names: OnPaid reads the format from ad.AdType, so one function serves all formats.
    Format::OnPaidEvent.Subscribe(&AdsManagerTrackingEvent::OnPaid);
    // Clicks have no entry in Names and go to TiktokManager alone.
    Format::OnClickedEvent.Subscribe([](const AdData&) { TiktokManager::LogAdClick(); });
}

// `unitFirst` puts the unit before the placement, as the rewarded (shown) and the interstitial
// and rewarded (failed, completed) events have it.
template <class Format>
void SubscribeShown(const Names& names, Counter counter, bool unitFirst) {
    // The counters rise first, so the user properties already hold the new values when the event
    // is sent.
    Format::OnDisplayedEvent.Subscribe([names, counter, unitFirst](const AdData& ad) {
        RaiseCounters(counter);
        Send(names.showSuccess, unitFirst ? SdkParams{Unit(ad), Placement(ad), Source(ad)}
                                          : SdkParams{Placement(ad), Unit(ad), Source(ad)});
        TiktokManager::LogAdImpression();
    });
}

// Separate from SubscribeShown because the two differ by format: banners skip this one, and
// interstitials pass unitFirst as true here but false there. A failed show raises no counter and
// reports no impression.
template <class Format>
void SubscribeFailed(const Names& names, bool unitFirst) {
    Format::OnDisplayFailedEvent.Subscribe([names, unitFirst](const AdData& ad, const std::string& message) {
        Send(names.showFailed, unitFirst ? SdkParams{Unit(ad), Placement(ad), Source(ad), Message(message)}
                                         : SdkParams{Placement(ad), Unit(ad), Source(ad), Message(message)});
    });
}

// Brings a received code to one form for comparison: " cn " becomes "CN".
std::string CleanCountry(std::string_view code) {
    std::string country(SdkText::Trim(code));
    // std::toupper is undefined for negative values other than EOF, which a plain char can hold,
    // hence the cast to unsigned char first.
    for (char& c : country) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return country;
}

} // namespace

// Examples: 0.3 gives 1, 1.9 gives 1 and 2.7 gives 2.
int AdsManagerTrackingEvent::RoundTime(float time) {
    if (time <= 0) return 0;
    // Without this step a load of 0.4 s would be floored to 0 and look as if it took no time.
    if (time <= 1) return 1;
    return static_cast<int>(std::floor(time));
}

bool AdsManagerTrackingEvent::IsInvalidRevenue(double revenue, std::string_view countryCode) {
    std::string country = CleanCountry(countryCode);
    // Exactly 0 passes; NaN and infinity fail the first test too: no sink ever receives them.
    return !(std::isfinite(revenue) && revenue >= 0) || (revenue > 0.9 && (country == "CN" || country == "CHN"));
}

void AdsManagerTrackingEvent::OnPaid(const AdData& ad, const AdPaid& paid) {
    // Unlike the life-cycle events, this path turns an absent unit or source into an empty string.
    std::string unit = ad.AdUnitId.value_or("");
    if (IsInvalidRevenue(paid.Revenue, paid.CountryCode)) {
        SdkLogger::LogError("Paid " + unit + ": Revenue is invalid " + SdkParamText(paid.Revenue));
        // Returning before LogAdRevenue is what keeps a refused amount out of the revenue reports;
        // only the error line remains.
        return;
    }
    AnalyticsManager::LogAdRevenue(paid.Revenue, paid.CurrencyCode, paid.AdPlatform, ad.AdSourceName.value_or(""),
                                   unit, Vexlo::Data::ToString(ad.AdType), ad.Placement, paid.CountryCode, true,
                                   true);
}

// All five flags are bools, so arguments passed in the wrong order compile and subscribe the wrong
// formats. Mind that open ads come fourth here.
void AdsManagerTrackingEvent::Initialize(bool isBannerActive, bool isIntersActive, bool isRewardActive,
                                         bool isOpenAdActive, bool isNativeActive) {
    using C = AdsManagerCallbacks;
    if (isBannerActive) {
        SubscribeCommon<C::Banner>(kBanner);
        SubscribeShown<C::Banner>(kBanner, Counter::None, false);
        // Completion is subscribed per format rather than in a template, since the parameter order
        // varies and the rewarded event has an extra argument. The lambda needs no capture because
        // the table is a namespace constant.
        C::Banner::OnDisplayCompletedEvent.Subscribe([](const AdData& ad, AdShowStatus status) {
            Send(kBanner.showCompleted, {Placement(ad), Unit(ad), Status(status)});
        });
    }
    if (isOpenAdActive) {
        SubscribeCommon<C::OpenAd>(kOpenAd);
        SubscribeShown<C::OpenAd>(kOpenAd, Counter::None, false);
        SubscribeFailed<C::OpenAd>(kOpenAd, false);
        C::OpenAd::OnDisplayCompletedEvent.Subscribe([](const AdData& ad, AdShowStatus status) {
            Send(kOpenAd.showCompleted, {Placement(ad), Unit(ad), Status(status)});
        });
    }
    if (isIntersActive) {
        SubscribeCommon<C::Interstitial>(kInters);
        SubscribeShown<C::Interstitial>(kInters, Counter::Interstitial, false);
        SubscribeFailed<C::Interstitial>(kInters, true);
        // Interstitials put the unit first on completion, although their shown event starts with
        // the placement.
        C::Interstitial::OnDisplayCompletedEvent.Subscribe([](const AdData& ad, AdShowStatus status) {
            Send(kInters.showCompleted, {Unit(ad), Placement(ad), Status(status)});
        });
    }
    if (isRewardActive) {
        SubscribeCommon<C::Rewarded>(kReward);
        SubscribeShown<C::Rewarded>(kReward, Counter::Reward, true);
        SubscribeFailed<C::Rewarded>(kReward, true);
        // The earned flag is not reported.
        C::Rewarded::OnDisplayCompletedEvent.Subscribe([](const AdData& ad, AdShowStatus status, bool) {
            Send(kReward.showCompleted, {Unit(ad), Placement(ad), Status(status)});
        });
    }
    // Native ads report revenue only; their load, show and click steps are not subscribed.
    if (isNativeActive) C::Native::OnPaidEvent.Subscribe(&AdsManagerTrackingEvent::OnPaid);
}
