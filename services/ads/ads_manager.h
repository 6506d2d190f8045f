#pragma once
// AdsManager: the one facade through which the game, the splash sequence and the kit's ad
// widgets use advertising. Every operation is static and acts on the stored instance (nothing
// happens, or an empty answer, without one).
//
// Set-up: the kit's scene gives it its three adapters and its widgets (Wiring). Its creation
// step picks one adapter per format from the settings (BANNER_NETWORK ... NATIVE_NETWORK; None
// leaves a format without a network: its operations do nothing or end with NoMediation).
// Initialize (called by VexloSDK) runs CoInitialize: the ad-tracking and pacing subscriptions,
// a wait of at most 10 s for consent to allow ads (with automatic consent), the start of the
// three adapters, a wait of at most 10 s for all of them to report and at most 5 s for remote
// configuration; then IsInitialized holds whether all three adapters reported in time
// (successfully or not) and IsStartSucceeded whether every adapter serving a format started
// successfully. With automatic preload the splash ad is loaded first, then banners and medium
// rectangles, interstitials, rewarded and open ads, each format after the previous one's.
//
// Requests (ads_manager_requests.cpp): the gated interstitial with its check-list tags, the
// ungated one, rewarded ads with the interstitial backup, remove-ads. Banners, medium
// rectangles, sizes, open ads and the return-to-app ad: ads_manager_banners.cpp.
//
// The return-to-app ad: coming back from the background after at least
// "ad_openad_time_interval_show" seconds, once the splash sequence allowed it
// (IsCanShowBackOpenAd), and unless a full-screen request set _isShowingFullAd (a rewarded
// request keeps it set until the next return), the facade stops the connectivity watch, dismisses
// the banners, covers the screen with the light loading overlay for at most 10 s while the first
// open-ad unit loads, shows it and waits at most 3 s for it to close, then uncovers, restores the
// banners and restarts the watch. All its waits are real time.
//
// Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/rect.h"
#include "platform/math/vector2.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "services/ads/abstract_network_manager.h"
#include "services/core/sdk_event.h"
#include "services/core/sdk_mono_singleton.h"
#include "services/data/ad_enums.h"
#include "services/data/ad_view_options.h"
#include "services/network/i_internet_banners.h"
#include "services/widgets/ad_break.h"
#include "services/widgets/banner_background.h"
#include "services/widgets/banner_collapsiable.h"

class AdsManager : public SdkMonoSingleton<AdsManager>, public IInternetBanners {
public:
    using ShowDone = AbstractNetworkManager::ShowDone;
    using RewardedShowDone = AbstractNetworkManager::RewardedShowDone;

    // What the kit's scene gives the facade; any of them may be absent.
    struct Wiring {
        AbstractNetworkManager* admobManager = nullptr;
        AbstractNetworkManager* ironSourceManager = nullptr;
        AbstractNetworkManager* maxManager = nullptr;
        BannerBackground* bannerBackgroundCover = nullptr;
        BannerCollapsiable* bannerCollapsible = nullptr;
        AdBreak* adBreak = nullptr;
    };

    AdsManager() = default;
    explicit AdsManager(const Wiring& wiring);

    // --- Start-up -------------------------------------------------------------------------------
    // Empty until the start-up routine ended; then whether all three adapters reported in time.
    static std::optional<bool> IsInitialized();
    // Whether every adapter serving a format reported a successful start within the limit (an
    // adapter that failed or was late leaves it false although IsInitialized may be true).
    static bool IsStartSucceeded();
    // Allows the return-to-app open ad (the splash sequence clears and sets it).
    static bool IsCanShowBackOpenAd();
    static void SetCanShowBackOpenAd(bool value);
    // Raised once when the start-up ends, then emptied.
    inline static SdkEvent<> OnInitialized{SdkEventScope::Engine};

    // `onInitialized` joins OnInitialized (runs at once after a successful start).
    void Initialize(std::function<void()> onInitialized = {});
    // The adapter for a network value; nullptr for None.
    AbstractNetworkManager* GetNetworkManager(Vexlo::Data::AdNetwork adNetwork) const;

    // Whether a splash ad is due, and of which type and unit.
    static bool IsShowSplashAd(Vexlo::Data::AdUnitType& adType, std::string& adName);
    // Starts the preload without the splash ad; once per run.
    static void PreloadAdsManually();
    void PreloadAds();
    void PreloadAllAds();

    // --- Interstitials and rewarded ads ------------------------------------------------------
    static void LoadInterstitial(std::string_view adName = {});
    static AbstractInterstitial* GetInterstitialByName(std::string_view adName = {});
    // The gated request: NotPassRequire when a rule fails (the start action is not called).
    static void ShowInterstitial(const std::string& placement, const std::string& adName, float timeWaitToLoading,
                                 std::function<void()> onAdStartCallShow, float delayAfterStartCallShow,
                                 ShowDone onAdShowDone);
    static void ShowInterstitial(const std::string& placement, std::function<void()> onAdStartCallShow,
                                 float delayAfterStartCallShow, ShowDone onAdShowDone);
    static void ShowInterstitial(const std::string& placement, float timeWaitToLoading,
                                 std::function<void()> onAdStartCallShow, float delayAfterStartCallShow,
                                 ShowDone onAdShowDone);
    // The gating rules; `checkList` gets one tag per failing rule.
    static bool IsCanShowInterstitial(const std::string& placement, std::string& checkList);
    // No gating: NoMediation without a network, else the network's show with no wait or delay.
    static void ShowInterstitialImmediately(const std::string& placement, const std::string& adName,
                                            ShowDone onAdShowDone);
    static void IncreaseStepInterstitial(int numStep);

    static void LoadRewarded(std::string_view adName = {});
    static AbstractRewarded* GetRewardedByName(std::string_view adName = {});
    // With the backup, any failure of the rewarded ad becomes an ungated interstitial whose
    // success counts as the reward; not AdBusyShowing, whose unit has an ad on screen or coming.
    static void ShowRewarded(const std::string& placement, const std::string& adName, float timeWaitToLoading,
                             RewardedShowDone onAdShowDone, bool isUseInterBackup);
    static void ShowRewarded(const std::string& placement, RewardedShowDone onAdShowDone, bool isUseInterBackup);
    static void ShowRewarded(const std::string& placement, const std::string& adName, RewardedShowDone onAdShowDone,
                             bool isUseInterBackup);
    static void ShowRewarded(const std::string& placement, float timeWaitToLoading, RewardedShowDone onAdShowDone,
                             bool isUseInterBackup);

    static void AdBreakStart();
    static void AdBreakStop();
    static void AdBreakPause();
    static void AdBreakResume();
    // Applies a changed remove-ads state: stops the ad break, hides banners.
    static void UpdateAdRemoveStatus();

    // --- Banners and medium rectangles ---------------------------------------------------------
    static void LoadBanner(std::string_view adName = {});
    static AbstractBanner* GetBannerByName(std::string_view adName = {});
    static void ShowBanner(const std::string& placement, std::string_view adName = {});
    static void HideBanner(std::string_view adName = {});
    static void UpdateAdViewBanner(const Vexlo::Data::AdViewOptions& options);
    static void UpdateAdViewBanner(std::string_view adName, const Vexlo::Data::AdViewOptions& options);
    static void ResetAdViewBanner(std::string_view adName = {});
    static void LoadMRec(std::string_view adName = {});
    static AbstractBanner* GetMRecByName(std::string_view adName = {});
    static void ShowMRec(const std::string& placement, std::string_view adName = {});
    static void HideMRec(std::string_view adName = {});
    static void UpdateAdViewMRec(const Vexlo::Data::AdViewOptions& options);
    static void UpdateAdViewMRec(std::string_view adName, const Vexlo::Data::AdViewOptions& options);
    static void ResetAdViewMRec(std::string_view adName = {});
    // Where the medium rectangles a show request is in force for lie (their views may still be
    // loading): the smallest screen rectangle holding them all, in pixels from the bottom-left
    // corner. None without a banner network or while none is asked for (also with banners
    // removed, which refuses every request).
    static std::optional<platform::Rect> GetShownMRecAreaInPx();
    static void HideAllBanner();
    static void HideAllMrec();
    static void HideAllBannerMrec();
    static void DismissBannerMRecs();
    static void RestoreBannerMRecs();
    // The no-internet popup's pair (also IInternetBanners, which the facade installs).
    void DismissInternetBannerMRecs() override;
    void RestoreInternetBannerMRecs() override;
    static void BannerCollapsibleActive(float timeDelayShow);
    static void BannerCollapsibleDeactive();
    // The strip behind a banner; needs only the facade, not a banner network.
    static void ShowBannerBg(Vexlo::Data::AdUnitSize adBannerSize, Vexlo::Data::AdUnitPosition adPosition);
    static void HideBannerBg();
    // In screen pixels; (0, 0) without a banner network. Every size but MREC is capped at 15 %
    // of the screen height.
    static platform::Vector2 GetBannerSizeInPx(Vexlo::Data::AdUnitSize adBannerSize);
    // The height plus the safe-area inset on the banner's edge (unless ignored).
    static float GetBannerHeightInPx(Vexlo::Data::AdUnitSize adBannerSize, Vexlo::Data::AdUnitPosition adPosition,
                                     bool ignoreSafeArea);

    // --- Open ads --------------------------------------------------------------------------------
    static void LoadOpenAd(std::string_view adName = {});
    // Without an open-ad network the request ends with NoMediation.
    static void ShowOpenAd(const std::string& placement, const std::string& adName, ShowDone onAdShowDone);
    static void ShowOpenAd(const std::string& placement, float timeWaitToLoading, const std::string& adName,
                           ShowDone onAdShowDone);
    static AbstractOpenAd* GetOpenAdByName(std::string_view adName = {});

    // For tests and the splash sequence: the network chosen for each format.
    AbstractNetworkManager* BannerNetwork() const { return _bannerNetwork.Get(); }
    AbstractNetworkManager* IntersNetwork() const { return _intersNetwork.Get(); }
    AbstractNetworkManager* RewardNetwork() const { return _rewardNetwork.Get(); }
    AbstractNetworkManager* OpenAdNetwork() const { return _openAdNetwork.Get(); }
    bool IsShowingFullAd() const { return _isShowingFullAd; }
    bool IsReturnOpenAdShowing() const { return _isReturnOpenAdShowing; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool pauseStatus) override;

private:
    void OnInitializeCompleted();
    void InitializeCallbacks();
    platform::Routine CoInitialize();
    platform::Routine CoPreloadAllAds();
    platform::Routine CoPreloadAds();
    platform::Routine CoPreloadSplashAd();
    platform::Routine CoPreloadSplash(Vexlo::Data::AdUnitType type, std::string adName, float timeOutLoad,
                                      float delayTimeStep);
    void ShowReturnOpenAdIfReady();
    platform::Routine LoadShowOpenAd();

    // Handlers of the life-cycle events.
    void OnFullAdDisplayEvent();
    void OnFullAdDisplayCompletedEvent();
    void OnIntersAdDisplayedEvent();
    void OnRewardDisplayCompletedEvent(Vexlo::Data::AdShowStatus status, bool isRewardEarned);

    platform::Ref<AbstractNetworkManager> _admobManager;
    platform::Ref<AbstractNetworkManager> _ironSourceManager;
    platform::Ref<AbstractNetworkManager> _maxManager;
    platform::Ref<BannerBackground> _bannerBackgroundCover;
    platform::Ref<BannerCollapsiable> _bannerCollapsible;
    platform::Ref<AdBreak> _adBreak;

    platform::Ref<AbstractNetworkManager> _bannerNetwork;
    platform::Ref<AbstractNetworkManager> _intersNetwork;
    platform::Ref<AbstractNetworkManager> _rewardNetwork;
    platform::Ref<AbstractNetworkManager> _openAdNetwork;
    platform::Ref<AbstractNetworkManager> _nativeNetwork;

    bool _isShowingFullAd = false;
    float _timeAppPaused = -99999;
    bool _isReturnOpenAdShowing = false;
    bool _isPreloadAdsStarted = false;
    float _lastIntersDisplayedTime = -99999;
    float _lastRewardDisplayedTime = -99999;
    bool callbacksInitialized_ = false;
    bool isInitializing_ = false;

    friend struct AdsManagerAccess;
    friend struct AdsManagerWidgets;
};
