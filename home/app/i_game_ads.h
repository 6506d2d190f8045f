// IGameAds: what the home features ask of the ads facade (AdsManager): the banner and the medium
// rectangle at a placement, a rewarded ad, a gated interstitial, the bottom banner's height and the
// remove-ads news. It is the one road from home to ads: start-up installs the facade's adapter
// (KitAds) on GlobalManager, and every home feature reaches it as GlobalManager::Ads(). NoAds
// serves runs that want no advertising; tests install a fake the same way.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "services/data/ad_enums.h"

class IGameAds {
public:
    // The outcome of one rewarded show; only ShowOk with isEarned grants.
    using RewardedDone = std::function<void(Vexlo::Data::AdShowStatus status, bool isEarned)>;
    virtual ~IGameAds() = default;

    virtual void ShowBanner(std::string_view placement) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowMRec(std::string_view placement) = 0;
    virtual void HideMRec() = 0;
    // A rewarded ad (an interstitial stands in when it fails and `isUseInterBackup`); `done` runs
    // exactly once, possibly on a later frame.
    virtual void ShowRewarded(std::string_view placement, bool isUseInterBackup, RewardedDone done) = 0;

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
