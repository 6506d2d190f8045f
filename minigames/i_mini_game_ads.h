// IMiniGameAds: the ad facade (AdsManager) as the mini-game screens use it: banners, medium
// rectangles and rewarded ads by placement. The services kit implements it and start-up installs
// it in MiniGameServices; tests use a fake. Main thread only.
#pragma once

#include <functional>
#include <string_view>

#include "services/data/ad_enums.h"

class IMiniGameAds {
public:
    // The outcome of one rewarded show; only ShowOk with isEarned grants.
    using RewardedDone = std::function<void(Vexlo::Data::AdShowStatus status, bool isEarned)>;

    virtual ~IMiniGameAds() = default;

    virtual void ShowBanner(std::string_view placement) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowMRec(std::string_view placement) = 0;
    virtual void HideMRec() = 0;
    // A rewarded ad at `placement` (an interstitial may stand in when it fails); `onDone` runs
    // exactly once, possibly on a later frame.
    virtual void ShowRewarded(std::string_view placement, RewardedDone onDone) = 0;
};
