// ICardAds: the ad facade (AdsManager) as the card screens use it: banners by placement and
// rewarded ads that may fall back to an interstitial. KitCardAds forwards to the kit; tests use
// a fake. Main thread only.
#pragma once

#include <functional>
#include <string_view>

#include "services/data/ad_enums.h"

class ICardAds {
public:
    // The outcome of one rewarded show; only ShowOk with isEarned grants.
    using RewardedDone = std::function<void(Vexlo::Data::AdShowStatus status, bool isEarned)>;

    virtual ~ICardAds() = default;

    virtual void ShowBanner(std::string_view placement) = 0;
    // A rewarded ad at `placement`, an interstitial in its place when it fails and
    // `isUseInterBackup`; `onDone` runs exactly once, possibly on a later frame.
    virtual void ShowRewarded(std::string_view placement, bool isUseInterBackup, RewardedDone onDone) = 0;
    // DataSdkManager::IsRemoveReward: removed ads also skip rewarded ads.
    virtual bool IsRemoveReward() const = 0;
};
