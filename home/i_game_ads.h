// IGameAds: what the home shell's pacing, bottom bar and offer grants ask of the ads facade
// (AdsManager): a gated interstitial, the bottom banner's height and the remove-ads news. The
// ads facade's adapter (KitAds) implements it; NoAds serves runs that want no advertising; tests
// use a fake.
#pragma once

#include <functional>
#include <string>

#include "services/data/ad_enums.h"

class IGameAds {
public:
    virtual ~IGameAds() = default;

    // AdsManager::ShowInterstitial: the facade's own gating, then, with an ad ready,
    // `onAdStartCallShow` and the ad `delay` seconds later; `onDone` runs once with the outcome.
    virtual void ShowInterstitial(const std::string& placement, std::function<void()> onAdStartCallShow, float delay,
                                  std::function<void(Vexlo::Data::AdShowStatus)> onDone) = 0;
    // The adaptive bottom banner's height in screen pixels plus the safe area's bottom inset
    // (AdsManager::GetBannerHeightInPx(Adaptive, Bottom, false)).
    virtual float GetBannerHeightInPx() const = 0;
    // The remove-ads state may have changed (AdsManager::UpdateAdRemoveStatus).
    virtual void UpdateAdRemoveStatus() = 0;
};
