// ISplashAds: what the splash sequence asks of the ads facade (AdsManager): whether advertising
// has finished starting, the return-to-app switch, the medium rectangle under the age gate and
// the splash ad. The ads facade's adapter (KitAds) implements it; NoAds serves runs that want no
// advertising; tests use a fake.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/data/ad_enums.h"
#include "services/data/ad_view_options.h"

class ISplashAds {
public:
    // The splash ad the facade wants this start (AdsManager::IsShowSplashAd).
    struct SplashAd {
        bool due = false;
        Vexlo::Data::AdUnitType type = Vexlo::Data::AdUnitType::OpenAd;
        std::string unitName;
    };

    virtual ~ISplashAds() = default;

    // Empty until advertising's start attempt has ended; then whether it started.
    virtual std::optional<bool> IsInitialized() const = 0;
    // AdsManager::IsCanShowBackOpenAd: whether a return to the app may show an open ad.
    virtual void SetCanShowBackOpenAd(bool canShow) = 0;

    // ---- the medium rectangle under the age gate ----
    virtual bool HasMRec(const std::string& unitName) const = 0;
    virtual void UpdateAdViewMRec(const std::string& unitName, const Vexlo::Data::AdViewOptions& options) = 0;
    virtual void LoadMRec(const std::string& unitName) = 0;
    virtual void ShowMRec(const std::string& placement, const std::string& unitName) = 0;
    virtual void HideMRec(const std::string& unitName) = 0;
    virtual void ResetAdViewMRec(const std::string& unitName) = 0;

    // ---- the splash ad ----
    virtual SplashAd IsShowSplashAd() = 0;
    // Finds the unit of that type and name and requests its load; false when there is none.
    virtual bool LoadSplashAd(Vexlo::Data::AdUnitType type, const std::string& unitName) = 0;
    // The unit found by LoadSplashAd reports ready to show.
    virtual bool IsSplashAdReady() const = 0;
    // Starts the preload of the other formats (no effect once a preload started).
    virtual void PreloadAdsManually() = 0;
    // Shows the ready splash unit (an open ad before an interstitial; the interstitial without
    // pacing) at `placement`; `onDone` runs once with its outcome. False, with nothing shown and
    // `onDone` not run, when no unit is ready.
    virtual bool ShowSplashAd(const std::string& placement, const std::string& unitName,
                              std::function<void(Vexlo::Data::AdShowStatus)> onDone) = 0;
};
