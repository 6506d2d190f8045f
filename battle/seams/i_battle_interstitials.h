// IBattleInterstitials: the app's paced interstitial and its reward toast (GlobalManager). The
// home shell implements it; tests use a fake. Without one no interstitial is due.
#pragma once

#include <functional>
#include <string_view>

#include "services/data/ad_enums.h"

class IBattleInterstitials {
public:
    virtual ~IBattleInterstitials() = default;
    // GlobalManager::ShowInterstitial: `onDone` at once when the pacing skips the ad, else when the
    // attempt has ended.
    virtual void ShowInterstitial(std::string_view placement, std::function<void()> onDone) = 0;
    // GlobalManager::ShowNotiRewardAd: the toast after a rewarded ad that gave nothing.
    virtual void ShowNotiRewardAd(Vexlo::Data::AdShowStatus status) = 0;
};
