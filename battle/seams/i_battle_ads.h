// IBattleAds: what the battle and its screens ask of the ads facade (AdsManager): the banner and
// the medium rectangle at a placement, and a rewarded ad. The services kit's facade implements it
// (through the start-up wiring); tests use a fake. Without one no ad is shown and a rewarded ad
// reports NoMediation.
#pragma once

#include <functional>
#include <string_view>

#include "services/data/ad_enums.h"

class IBattleAds {
public:
    using RewardedDone = std::function<void(Vexlo::Data::AdShowStatus status, bool isEarned)>;
    virtual ~IBattleAds() = default;

    virtual void ShowBanner(std::string_view placement) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowMRec(std::string_view placement) = 0;
    virtual void HideMRec() = 0;
    // Shows a rewarded ad (an interstitial stands in when it fails and `isUseInterBackup`); `done`
    // runs exactly once.
    virtual void ShowRewarded(std::string_view placement, RewardedDone done, bool isUseInterBackup) = 0;
};
