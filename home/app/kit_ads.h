// KitAds: the home shell's, the mini-games' and the battle's ad interfaces over the services kit's
// ads facade (AdsManager). Each operation forwards to the facade's static operation of the same purpose, so
// with no facade placed nothing is shown and every request ends with the facade's own answer.
// The splash ad's unit is remembered between LoadSplashAd and ShowSplashAd. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "battle/seams/i_battle_ads.h"
#include "home/app/i_game_ads.h"
#include "home/app/i_mrec_ads.h"
#include "home/app/i_splash_ads.h"
#include "minigames/i_mini_game_ads.h"

class KitAds final : public ISplashAds, public IGameAds, public IMRecAds, public IMiniGameAds, public IBattleAds {
public:
    // ---- ISplashAds ----
    std::optional<bool> IsInitialized() const override;
    void SetCanShowBackOpenAd(bool canShow) override;
    bool HasMRec(const std::string& unitName) const override;
    void UpdateAdViewMRec(const std::string& unitName, const Vexlo::Data::AdViewOptions& options) override;
    void LoadMRec(const std::string& unitName) override;
    void ShowMRec(const std::string& placement, const std::string& unitName) override;
    void HideMRec(const std::string& unitName) override;
    void ResetAdViewMRec(const std::string& unitName) override;
    SplashAd IsShowSplashAd() override;
    bool LoadSplashAd(Vexlo::Data::AdUnitType type, const std::string& unitName) override;
    bool IsSplashAdReady() const override;
    void PreloadAdsManually() override;
    bool ShowSplashAd(const std::string& placement, const std::string& unitName,
                      std::function<void(Vexlo::Data::AdShowStatus)> onDone) override;

    // ---- IGameAds ----
    void ShowInterstitial(const std::string& placement, std::function<void()> onAdStartCallShow, float delay,
                          std::function<void(Vexlo::Data::AdShowStatus)> onDone) override;
    float GetBannerHeightInPx() const override;
    void UpdateAdRemoveStatus() override;

    // ---- IMRecAds ----
    void HideMRec(std::string_view unitName) override;

    // ---- IGameAds, IMiniGameAds and IBattleAds ----
    void ShowBanner(std::string_view placement) override;
    void HideBanner() override;
    void ShowMRec(std::string_view placement) override;
    void HideMRec() override;
    void ShowRewarded(std::string_view placement, IMiniGameAds::RewardedDone onDone) override;
    // ---- IBattleAds ----
    void ShowRewarded(std::string_view placement, IBattleAds::RewardedDone onDone, bool isUseInterBackup) override;
    // ---- IGameAds ----
    void ShowRewarded(std::string_view placement, bool isUseInterBackup, IGameAds::RewardedDone onDone) override;

private:
    // The splash ad's unit found by LoadSplashAd.
    std::optional<Vexlo::Data::AdUnitType> splashType_;
    std::string splashName_;
};
