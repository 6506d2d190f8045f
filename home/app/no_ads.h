// NoAds: the ads facade's stand-in while the game has no ad networks: advertising reports that
// its start ended without starting (so nothing waits for it), no splash ad is due, no unit
// exists, and every interstitial or rewarded request ends at once with NoMediation. The bottom banner keeps
// its place: its height is the adaptive banner's, as a real network would lay it out.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "home/app/i_game_ads.h"
#include "home/app/i_mrec_ads.h"
#include "home/app/i_splash_ads.h"

class NoAds final : public ISplashAds, public IGameAds, public IMRecAds {
public:
    std::optional<bool> IsInitialized() const override { return false; }
    void SetCanShowBackOpenAd(bool canShow) override { canShowBackOpenAd_ = canShow; }
    bool CanShowBackOpenAd() const { return canShowBackOpenAd_; }

    bool HasMRec(const std::string&) const override { return false; }
    void UpdateAdViewMRec(const std::string&, const Vexlo::Data::AdViewOptions&) override {}
    void LoadMRec(const std::string&) override {}
    void ShowMRec(const std::string&, const std::string&) override {}
    void HideMRec(const std::string&) override {}
    void HideMRec(std::string_view) override {}
    void ResetAdViewMRec(const std::string&) override {}

    SplashAd IsShowSplashAd() override { return {}; }
    bool LoadSplashAd(Vexlo::Data::AdUnitType, const std::string&) override { return false; }
    bool IsSplashAdReady() const override { return false; }
    void PreloadAdsManually() override {}
    bool ShowSplashAd(const std::string&, const std::string&,
                      std::function<void(Vexlo::Data::AdShowStatus)>) override {
        return false;
    }

    void ShowInterstitial(const std::string& placement, std::function<void()> onAdStartCallShow, float delay,
                          std::function<void(Vexlo::Data::AdShowStatus)> onDone) override;
    float GetBannerHeightInPx() const override;
    void UpdateAdRemoveStatus() override {}
    void ShowBanner(std::string_view) override {}
    void HideBanner() override {}
    void ShowMRec(std::string_view) override {}
    void HideMRec() override {}
    void ShowRewarded(std::string_view placement, bool isUseInterBackup, RewardedDone done) override;

private:
    bool canShowBackOpenAd_ = false;
};
