/*
 * Passes ad requests from several interfaces to the static AdsManager and adds two things of its
 * own: memory of the splash unit, and callbacks that may be left empty. A splash ad goes through
 * LoadSplashAd, then IsSplashAdReady until it is true, then ShowSplashAd with the same unit name.
 * The rewarded overloads differ in argument order and all end in the one that calls the facade.
 */
#include "home/app/kit_ads.h"

#include "services/ads/abstract_interstitial.h"
#include "services/ads/abstract_open_ad.h"
#include "services/ads/ads_manager.h"

using Vexlo::Data::AdShowStatus;
using Vexlo::Data::AdUnitType;

std::optional<bool> KitAds::IsInitialized() const { return AdsManager::IsInitialized(); }
void KitAds::SetCanShowBackOpenAd(bool canShow) { AdsManager::SetCanShowBackOpenAd(canShow); }

// Tells only that a unit of that name exists, not that it has loaded.
bool KitAds::HasMRec(const std::string& unitName) const { return AdsManager::GetMRecByName(unitName) != nullptr; }
void KitAds::UpdateAdViewMRec(const std::string& unitName, const Vexlo::Data::AdViewOptions& options) {
    AdsManager::UpdateAdViewMRec(unitName, options);
}
void KitAds::LoadMRec(const std::string& unitName) { AdsManager::LoadMRec(unitName); }
void KitAds::ShowMRec(const std::string& placement, const std::string& unitName) {
    AdsManager::ShowMRec(placement, unitName);
}
void KitAds::HideMRec(const std::string& unitName) { AdsManager::HideMRec(unitName); }
void KitAds::ResetAdViewMRec(const std::string& unitName) { AdsManager::ResetAdViewMRec(unitName); }

ISplashAds::SplashAd KitAds::IsShowSplashAd() {
    SplashAd ad;
    ad.due = AdsManager::IsShowSplashAd(ad.type, ad.unitName);
    return ad;
}

// The remembered type is cleared first and set again only once a matching unit is found, so a
// failed load also makes an earlier splash unit count as not ready. True means that a load was
// requested, not that the ad can be shown yet.
bool KitAds::LoadSplashAd(AdUnitType type, const std::string& unitName) {
    splashType_.reset();
    splashName_ = unitName;
    if (type == AdUnitType::OpenAd && AdsManager::GetOpenAdByName(unitName) != nullptr) {
        AdsManager::LoadOpenAd(unitName);
    } else if (type == AdUnitType::Interstitial && AdsManager::GetInterstitialByName(unitName) != nullptr) {
        AdsManager::LoadInterstitial(unitName);
    } else {
        return false;
    }
    splashType_ = type;
    return true;
}

// Looks the unit up by name on each call instead of keeping a pointer, so a unit the facade no
// longer finds reads as not ready.
bool KitAds::IsSplashAdReady() const {
    if (splashType_ == AdUnitType::OpenAd) {
        AbstractOpenAd* ad = AdsManager::GetOpenAdByName(splashName_);
        return ad != nullptr && ad->IsReadyToShow();
    }
    if (splashType_ == AdUnitType::Interstitial) {
        AbstractInterstitial* ad = AdsManager::GetInterstitialByName(splashName_);
        return ad != nullptr && ad->IsReadyToShow();
    }
    return false;
}

void KitAds::PreloadAdsManually() { AdsManager::PreloadAdsManually(); }

bool KitAds::ShowSplashAd(const std::string& placement, const std::string& unitName,
                          std::function<void(AdShowStatus)> onDone) {
    // On false onDone is never called, so the caller has to carry on by itself. The name must be
    // the one given to LoadSplashAd, since readiness was tested for that unit.
    if (!IsSplashAdReady() || unitName != splashName_) return false;
    // Calling an empty std::function throws, so the facade gets a wrapper that does nothing when
    // the caller passed none.
    auto done = [onDone = std::move(onDone)](AdShowStatus status) {
        if (onDone) onDone(status);
    };
    if (splashType_ == AdUnitType::OpenAd) {
        AdsManager::ShowOpenAd(placement, unitName, std::move(done));
    } else {
        // Only the interstitial type is left here, because the readiness test refuses an unset or
        // other type.
        AdsManager::ShowInterstitialImmediately(placement, unitName, std::move(done));
    }
    return true;
}

void KitAds::ShowInterstitial(const std::string& placement, std::function<void()> onAdStartCallShow, float delay,
                              std::function<void(AdShowStatus)> onDone) {
    AdsManager::ShowInterstitial(placement, std::move(onAdStartCallShow), delay, [onDone = std::move(onDone)](AdShowStatus status) {
        if (onDone) onDone(status);
    });
}

float KitAds::GetBannerHeightInPx() const {
    return AdsManager::GetBannerHeightInPx(Vexlo::Data::AdUnitSize::Adaptive, Vexlo::Data::AdUnitPosition::Bottom, false);
}

void KitAds::UpdateAdRemoveStatus() { AdsManager::UpdateAdRemoveStatus(); }

void KitAds::HideMRec(std::string_view unitName) { AdsManager::HideMRec(unitName); }

void KitAds::ShowBanner(std::string_view placement) { AdsManager::ShowBanner(std::string(placement)); }
void KitAds::HideBanner() { AdsManager::HideBanner(); }
void KitAds::ShowMRec(std::string_view placement) { AdsManager::ShowMRec(std::string(placement)); }
void KitAds::HideMRec() { AdsManager::HideMRec(); }

// Mini-games have no say in the interstitial backup: it is switched on for them. Converting the
// callback to the battle's type and putting it before the flag selects the last overload.
void KitAds::ShowRewarded(std::string_view placement, IMiniGameAds::RewardedDone onDone) {
    ShowRewarded(placement, IBattleAds::RewardedDone(std::move(onDone)), true);
}

void KitAds::ShowRewarded(std::string_view placement, bool isUseInterBackup, IGameAds::RewardedDone onDone) {
    ShowRewarded(placement, IBattleAds::RewardedDone(std::move(onDone)), isUseInterBackup);
}

// Both results, the status and the earned flag, reach the caller unchanged.
void KitAds::ShowRewarded(std::string_view placement, IBattleAds::RewardedDone onDone, bool isUseInterBackup) {
    AdsManager::ShowRewarded(std::string(placement), [onDone = std::move(onDone)](AdShowStatus status, bool isEarned) {
        if (onDone) onDone(status, isEarned);
    }, isUseInterBackup);
}
