#pragma once
// AdsManagerCallbacks: the static multicast events of the ad life cycle, one holder per format:
// Banner (banners and medium rectangles), OpenAd, Interstitial, Rewarded and Native.
//
// Raised by the ad core on the main thread only (reports of the mediation service are handed to
// the main thread first), so subscribers need no lock. An event with no subscriber does nothing;
// a subscriber added later gets only later events. Subscribers are dropped when the engine shuts
// down, so every engine starts with none.
//
//   auto token = AdsManagerCallbacks::Rewarded::OnDisplayCompletedEvent.Subscribe(
//       [](const Vexlo::Data::AdData& data, Vexlo::Data::AdShowStatus status, bool earned) { ... });
//
// Events in declaration order, and when the ad core raises them:
//   OnLoadEvent              a load passed its checks; the network request is about to start
//   OnLoadedEvent            a filled ad; with the load seconds
//   OnLoadedFailedEvent      a failed load; with the load seconds and the message
//   OnDisplayEvent           a show request starts (request-only AdData)
//   OnDisplayedEvent         a full-screen ad is on screen; a banner expanded
//   OnDisplayFailedEvent     a full-screen ad cannot be displayed (not for Banner)
//   OnDisplayCompletedEvent  the show request ended, once per request; Rewarded adds "earned"
//   OnClickedEvent           the user tapped the ad
//   OnPaidEvent              revenue was reported for the ad
//   OnClosedEvent            a full-screen ad was closed; a banner collapsed
// Nothing in the kit raises the Native events; the ad analytics still listen to OnPaidEvent.

#include <string>

#include "services/core/sdk_event.h"
#include "services/data/ad_data.h"
#include "services/data/ad_enums.h"
#include "services/data/ad_paid.h"

namespace ads_callbacks_detail {

using Vexlo::Data::AdData;
using Vexlo::Data::AdPaid;
using Vexlo::Data::AdShowStatus;

// The events every format has. `Tag` keeps each format's statics apart.
template <class Tag, class... CompletedExtra>
struct FormatEvents {
    inline static SdkEvent<const AdData&> OnLoadEvent{SdkEventScope::Engine};
    inline static SdkEvent<const AdData&, float> OnLoadedEvent{SdkEventScope::Engine};
    inline static SdkEvent<const AdData&, float, const std::string&> OnLoadedFailedEvent{SdkEventScope::Engine};
    inline static SdkEvent<const AdData&> OnDisplayEvent{SdkEventScope::Engine};
    inline static SdkEvent<const AdData&> OnDisplayedEvent{SdkEventScope::Engine};
    inline static SdkEvent<const AdData&, AdShowStatus, CompletedExtra...> OnDisplayCompletedEvent{
        SdkEventScope::Engine};
    inline static SdkEvent<const AdData&> OnClickedEvent{SdkEventScope::Engine};
    inline static SdkEvent<const AdData&, const AdPaid&> OnPaidEvent{SdkEventScope::Engine};
    inline static SdkEvent<const AdData&> OnClosedEvent{SdkEventScope::Engine};
};

// Full-screen formats (and native ads) can also fail to display.
template <class Tag, class... CompletedExtra>
struct FullScreenFormatEvents : FormatEvents<Tag, CompletedExtra...> {
    inline static SdkEvent<const AdData&, const std::string&> OnDisplayFailedEvent{SdkEventScope::Engine};
};

} // namespace ads_callbacks_detail

struct AdsManagerCallbacks {
    struct Banner : ads_callbacks_detail::FormatEvents<Banner> {};
    struct OpenAd : ads_callbacks_detail::FullScreenFormatEvents<OpenAd> {};
    struct Interstitial : ads_callbacks_detail::FullScreenFormatEvents<Interstitial> {};
    // OnDisplayCompletedEvent also carries whether the reward was earned.
    struct Rewarded : ads_callbacks_detail::FullScreenFormatEvents<Rewarded, bool> {};
    struct Native : ads_callbacks_detail::FullScreenFormatEvents<Native> {};
};
