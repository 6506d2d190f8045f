// AdsManager: start-up, network per format, the splash-ad decision, preload, the pacing
// subscriptions and the return-to-app open ad. Requests: ads_manager_requests.cpp; banners,
// sizes and open ads: ads_manager_banners.cpp.

#include "services/ads/ads_manager.h"

#include "platform/game_object.h"
#include "platform/time.h"
#include "services/ads/ads_manager_callbacks.h"
#include "services/ads/i_connectivity_watch.h"
#include "services/consent/google_ump_manager.h"
#include "services/core/sdk_engine_reset.h"
#include "services/data/data_sdk_manager.h"
#include "services/data/sdk_debug_switch.h"
#include "services/remote/remote_config_manager.h"
#include "services/tracking/ads_manager_tracking_event.h"
#include "services/utils/sdk_logger.h"
#include "services/widgets/splash_loading_lite.h"

using Vexlo::Data::AdNetwork;
using Vexlo::Data::AdShowStatus;
using Vexlo::Data::AdUnitType;

namespace {

// Empty until a start-up has run to its end; then true if every adapter present had reported, even
// a failure, and false if one was still silent.
std::optional<bool> g_isInitialized;
bool g_isStartSucceeded = false;
bool g_isCanShowBackOpenAd = false;
// These values are static and outlive any one manager, so the reset puts them back to their
// starting state; otherwise a new manager would find start-up already done.
SdkEngineReset g_reset([] {
    g_isInitialized.reset();
    g_isStartSucceeded = false;
    g_isCanShowBackOpenAd = false;
});

float Now() { return platform::Time::RealtimeSinceStartup(); }

std::string Text(std::optional<bool> value) {
    if (!value) return "Null";
    return *value ? "True" : "False";
}

}  // namespace

AdsManager::AdsManager(const Wiring& wiring)
    : _admobManager(wiring.admobManager),
      _ironSourceManager(wiring.ironSourceManager),
      _maxManager(wiring.maxManager),
      _bannerBackgroundCover(wiring.bannerBackgroundCover),
      _bannerCollapsible(wiring.bannerCollapsible),
      _adBreak(wiring.adBreak) {}

std::optional<bool> AdsManager::IsInitialized() { return g_isInitialized; }
bool AdsManager::IsStartSucceeded() { return g_isStartSucceeded; }
bool AdsManager::IsCanShowBackOpenAd() { return g_isCanShowBackOpenAd; }
void AdsManager::SetCanShowBackOpenAd(bool value) {
    // Armed here as well as in Awake, because this static setter can be called before a manager
    // exists.
    g_reset.Arm();
    g_isCanShowBackOpenAd = value;
}

void AdsManager::Awake() {
    SdkMonoSingleton::Awake();
    // A component that is not the singleton stops here, so it picks no networks and does not
    // replace the installed banner interface.
    if (!IsInstance()) return;
    g_reset.Arm();
    _bannerNetwork = GetNetworkManager(DataSdkManager::IaaSettings::BannerNetwork());
    _intersNetwork = GetNetworkManager(DataSdkManager::IaaSettings::IntersNetwork());
    _rewardNetwork = GetNetworkManager(DataSdkManager::IaaSettings::RewardNetwork());
    _openAdNetwork = GetNetworkManager(DataSdkManager::IaaSettings::OpenAdNetwork());
    _nativeNetwork = GetNetworkManager(DataSdkManager::IaaSettings::NativeNetwork());
    // Far enough in the past that any ordinary interval has elapsed: at 5 s after start-up, the
    // time since the last pause comes out as 100004 s.
    _timeAppPaused = -99999;
    _lastIntersDisplayedTime = -99999;
    _lastRewardDisplayedTime = -99999;
    IInternetBanners::installed.Set(this);
}

void AdsManager::OnDestroy() {
    // Uninstalls only itself, so destroying a duplicate leaves the live manager's registration in
    // place.
    if (IInternetBanners::installed.Get() == this) IInternetBanners::installed.Set(nullptr);
}

AbstractNetworkManager* AdsManager::GetNetworkManager(AdNetwork adNetwork) const {
    switch (adNetwork) {
        case AdNetwork::Admob: return _admobManager.Get();
        case AdNetwork::IronSource: return _ironSourceManager.Get();
        case AdNetwork::AppLovin: return _maxManager.Get();
        // A format set to no network gets null here; the code that uses the per-format networks
        // tests for that and skips the format.
        default: return nullptr;
    }
}

// --- Start-up ------------------------------------------------------------------------------------

void AdsManager::Initialize(std::function<void()> onInitialized) {
    // Subscribing before the state checks serves all three cases: after a finished start-up the
    // callback is raised at once, during a running one it is raised at the end, and otherwise it
    // waits for the one begun below.
    if (onInitialized) OnInitialized.Subscribe(std::move(onInitialized));
    // Only true ends the call here. After a start-up that ended with a silent adapter the value is
    // false, so another call runs the whole sequence again.
    if (g_isInitialized == true) {
        OnInitializeCompleted();
        return;
    }
    if (isInitializing_) return;  // the running start-up will notify
    SdkLogger::Log("AdsManager: Initializing");
    isInitializing_ = true;
    StartRoutine(CoInitialize());
}

void AdsManager::OnInitializeCompleted() {
    OnInitialized.Raise();
    // Makes each callback one-shot: a later Initialize call does not notify earlier callers again.
    OnInitialized.Clear();
}

void AdsManager::InitializeCallbacks() {
    if (callbacksInitialized_) return;  // a second start-up after a failed one subscribes nothing twice
    callbacksInitialized_ = true;
    using IaaSettings = DataSdkManager::IaaSettings;
    bool banner = IaaSettings::BannerNetwork() != AdNetwork::None;
    bool inters = IaaSettings::IntersNetwork() != AdNetwork::None;
    bool reward = IaaSettings::RewardNetwork() != AdNetwork::None;
    bool openAd = IaaSettings::OpenAdNetwork() != AdNetwork::None;
    bool native = IaaSettings::NativeNetwork() != AdNetwork::None;
    if (IaaSettings::IsUseTrackingDefault()) AdsManagerTrackingEvent::Initialize(banner, inters, reward, openAd, native);
    // The events are global and can outlast the manager, so the handlers hold a checked reference
    // and do nothing once it is gone.
    platform::Ref<AdsManager> self(this);
    auto onDisplay = [self](const Vexlo::Data::AdData&) {
        if (self) self->OnFullAdDisplayEvent();
    };
    auto onCompleted = [self](const Vexlo::Data::AdData&, AdShowStatus) {
        if (self) self->OnFullAdDisplayCompletedEvent();
    };
    if (openAd) {
        AdsManagerCallbacks::OpenAd::OnDisplayEvent.Subscribe(onDisplay);
        AdsManagerCallbacks::OpenAd::OnDisplayCompletedEvent.Subscribe(onCompleted);
    }
    if (inters) {
        AdsManagerCallbacks::Interstitial::OnDisplayEvent.Subscribe(onDisplay);
        AdsManagerCallbacks::Interstitial::OnDisplayCompletedEvent.Subscribe(onCompleted);
        // The display event only raises the full-ad flag; this separate displayed event stamps the
        // time of the last interstitial.
        AdsManagerCallbacks::Interstitial::OnDisplayedEvent.Subscribe([self](const Vexlo::Data::AdData&) {
            if (self) self->OnIntersAdDisplayedEvent();
        });
    }
    if (reward) {
        AdsManagerCallbacks::Rewarded::OnDisplayEvent.Subscribe(onDisplay);
        // Rewarded ads do not share `onCompleted`, because their handler must leave the full-ad
        // flag set instead of clearing it after a delay.
        AdsManagerCallbacks::Rewarded::OnDisplayCompletedEvent.Subscribe(
            [self](const Vexlo::Data::AdData&, AdShowStatus status, bool earned) {
                if (self) self->OnRewardDisplayCompletedEvent(status, earned);
            });
    }
}

// Runs three bounded waits: up to 10 s for consent, 10 s for the adapters and 5 s for remote
// config. Each counts nominal 0.1 s steps rather than reading the clock, so real time can exceed
// these sums. Running out of time never aborts the sequence; the callbacks are raised either way.
platform::Routine AdsManager::CoInitialize() {
    InitializeCallbacks();
    constexpr float kStep = 0.1f;
    float waitTime = 10;
    const bool isAutoRequestPermission = DataSdkManager::IsSdkAutoUmp();
    while (waitTime > 0 && isAutoRequestPermission && !GoogleUmpManager::CanRequestAds()) {
        co_yield platform::WaitForSeconds{kStep};
        waitTime -= kStep;
    }
    // Started whatever consent said by now.
    for (AbstractNetworkManager* adapter : {_admobManager.Get(), _maxManager.Get(), _ironSourceManager.Get()}) {
        if (adapter != nullptr) adapter->Initialize({});
    }
    auto reported = [this] {
        for (AbstractNetworkManager* adapter : {_admobManager.Get(), _maxManager.Get(), _ironSourceManager.Get()}) {
            // Having a value is what counts, so an adapter that failed ends the wait as well as
            // one that succeeded.
            if (adapter != nullptr && !adapter->IsInitialized().has_value()) return false;
        }
        return true;
    };
    waitTime = 10;
    while (!reported() && waitTime > 0) {
        co_yield platform::WaitForSeconds{kStep};
        waitTime -= kStep;
    }
    waitTime = 5;
    while (!RemoteConfigManager::IsInitialized().has_value() && waitTime > 0) {
        co_yield platform::WaitForSeconds{kStep};
        waitTime -= kStep;
    }
    // Judged after the remote wait: an adapter that reports during it counts as in time.
    const bool allReported = reported();
    // "Initialised" counts failed adapters too; success has its own flag.
    bool succeeded = true;
    // With no network configured the loop checks nothing and `succeeded` stays true, so this flag
    // keeps start-up from being called a success.
    bool anyNetwork = false;
    for (AbstractNetworkManager* network : {_bannerNetwork.Get(), _intersNetwork.Get(), _rewardNetwork.Get(),
                                            _openAdNetwork.Get()}) {
        if (network == nullptr) continue;
        anyNetwork = true;
        if (network->IsInitialized() != true) succeeded = false;
    }
    // All three flags are final before the callbacks run, so a callback that reads the state, or
    // calls Initialize again, sees a finished start-up.
    g_isInitialized = allReported;
    g_isStartSucceeded = anyNetwork && succeeded;
    isInitializing_ = false;
    OnInitializeCompleted();
    auto state = [](const platform::Ref<AbstractNetworkManager>& adapter) {
        return Text(adapter ? adapter->IsInitialized() : std::optional<bool>(false));
    };
    SdkLogger::Log("AdsManager: Initialized - " + state(_admobManager) + " " + state(_maxManager) + " " +
                   state(_ironSourceManager));
    // Left until after the remote config wait, because the splash decision reads remote values.
    if (DataSdkManager::IaaSettings::IsAutoPreloadEnabled()) PreloadAllAds();
}

// --- Splash-ad decision and preload -----------------------------------------------------------------

bool AdsManager::IsShowSplashAd(AdUnitType& adType, std::string& adName) {
    // The outputs are set before any test, so a false result can still leave them at open ad with
    // an empty name.
    adType = AdUnitType::OpenAd;
    adName.clear();
    // With a threshold of 3, session 2 gets no splash ad and session 3 does.
    if (DataSdkManager::UserData::SessionCount() < RemoteConfigManager::GetLong("ad_splash_show_from_session")) {
        return false;
    }
    // Zero selects the open ad and any other value the interstitial. If the selected format has
    // been removed for this user there is no splash ad; the other format is not tried instead.
    if (RemoteConfigManager::GetLong("ad_splash_type") != 0) {
        if (DataSdkManager::IsRemoveInters()) return false;
        adType = AdUnitType::Interstitial;
        adName = DataSdkManager::IaaSettings::SplashIntersName();
        return true;
    }
    if (DataSdkManager::IsRemoveOpenAd()) return false;
    adName = DataSdkManager::IaaSettings::SplashOpenAdName();
    return true;
}

void AdsManager::PreloadAdsManually() {
    if (AdsManager* self = Instance()) self->PreloadAds();
}

void AdsManager::PreloadAds() {
    // PreloadAllAds shares this flag, so whichever of the two is called first decides what is
    // preloaded, and the later call does nothing.
    if (_isPreloadAdsStarted) return;
    _isPreloadAdsStarted = true;
    StartRoutine(CoPreloadAds());
}

void AdsManager::PreloadAllAds() {
    if (_isPreloadAdsStarted) return;
    _isPreloadAdsStarted = true;
    StartRoutine(CoPreloadAllAds());
}

platform::Routine AdsManager::CoPreloadAllAds() {
    // The splash ad goes first, and the other formats wait until it is ready or its time has run
    // out, so it does not compete with them.
    co_yield CoPreloadSplashAd();
    co_yield CoPreloadAds();
}

platform::Routine AdsManager::CoPreloadAds() {
    if (_bannerNetwork && !DataSdkManager::IsRemoveBanner()) co_yield _bannerNetwork->PreloadBannerMRecs();
    if (_intersNetwork && !DataSdkManager::IsRemoveInters()) co_yield _intersNetwork->PreloadInterstitial();
    if (_rewardNetwork && !DataSdkManager::IsRemoveReward()) co_yield _rewardNetwork->PreloadRewarded();
    if (_openAdNetwork && !DataSdkManager::IsRemoveOpenAd()) co_yield _openAdNetwork->PreloadOpenAd();
}

platform::Routine AdsManager::CoPreloadSplashAd() {
    AdUnitType type = AdUnitType::OpenAd;
    std::string name;
    if (!IsShowSplashAd(type, name)) co_return;
    float timeOut = static_cast<float>(RemoteConfigManager::GetDouble(
        "ad_splash_load_time_out", static_cast<double>(DataSdkManager::IaaSettings::SplashAdLoadTimeout())));
    co_yield CoPreloadSplash(type, name, timeOut, 0.05f);
}

platform::Routine AdsManager::CoPreloadSplash(AdUnitType type, std::string adName, float timeOutLoad,
                                              float delayTimeStep) {
    // The unit is looked up again at every step: the lists may be rebuilt meanwhile.
    auto ready = [this, type, &adName] {
        if (type == AdUnitType::Interstitial) {
            AbstractInterstitial* unit = _intersNetwork ? _intersNetwork->GetInterstitialByName(adName) : nullptr;
            // A unit that has disappeared counts as ready, which ends the wait at once instead of
            // using up the timeout.
            return unit == nullptr || unit->IsReadyToShow();
        }
        AbstractOpenAd* unit = _openAdNetwork ? _openAdNetwork->GetOpenAdByName(adName) : nullptr;
        return unit == nullptr || unit->IsReadyToShow();
    };
    if (type == AdUnitType::Interstitial) {
        AbstractInterstitial* unit = _intersNetwork ? _intersNetwork->GetInterstitialByName(adName) : nullptr;
        if (unit == nullptr) co_return;
        _intersNetwork->LoadInterstitial(unit);
    } else {
        AbstractOpenAd* unit = _openAdNetwork ? _openAdNetwork->GetOpenAdByName(adName) : nullptr;
        if (unit == nullptr) co_return;
        _openAdNetwork->LoadOpenAd(unit);
    }
    while (!ready() && timeOutLoad > 0) {
        co_yield platform::WaitForSeconds{delayTimeStep};
        timeOutLoad -= delayTimeStep;
    }
}

// --- Pacing handlers -----------------------------------------------------------------------------

void AdsManager::OnFullAdDisplayEvent() { _isShowingFullAd = true; }

void AdsManager::OnFullAdDisplayCompletedEvent() {
    // The half-second delay keeps the flag up for an app resume that arrives just after the ad
    // closes, so that resume shows no open ad.
    Invoke("ResetTimeShowFullAd", 0.5f, [this] { _isShowingFullAd = false; });
}

void AdsManager::OnIntersAdDisplayedEvent() { _lastIntersDisplayedTime = Now(); }

void AdsManager::OnRewardDisplayCompletedEvent(AdShowStatus status, bool isRewardEarned) {
    // Left set on purpose: the return from the rewarded ad must not show an open ad.
    _isShowingFullAd = true;
    // A rewarded ad that was closed early or failed leaves the last reward time unchanged.
    if (status == AdShowStatus::ShowOk && isRewardEarned) _lastRewardDisplayedTime = Now();
}

// --- The return-to-app ad ------------------------------------------------------------------------

void AdsManager::OnApplicationPause(bool pauseStatus) {
    if (SdkDebugOn(SdkDebugSwitch::Ads)) SdkLogger::Log(pauseStatus ? "Game Pause" : "Game Resume");
    if (pauseStatus) {
        _timeAppPaused = Now();
        return;
    }
    // In this order: a flag left by a full-screen ad blocks this return's ad, then is cleared.
    ShowReturnOpenAdIfReady();
    _isShowingFullAd = false;
}

void AdsManager::ShowReturnOpenAdIfReady() {
    float interval = static_cast<float>(RemoteConfigManager::GetDouble("ad_openad_time_interval_show"));
    if (!g_isCanShowBackOpenAd || _isReturnOpenAdShowing || DataSdkManager::IsRemoveOpenAd() || _isShowingFullAd) return;
    // With an interval of 30 s and a pause at 100 s, a resume at 120 s shows nothing, while one at
    // 130 s goes on.
    if (Now() - _timeAppPaused < interval) return;
    if (DataSdkManager::IaaSettings::LiteSplashLoading() == nullptr) return;
    // Set before the routine starts and cleared at its end, so another pause and resume while the
    // ad loads or shows cannot start a second one.
    _isReturnOpenAdShowing = true;
    StartRoutine(LoadShowOpenAd());
}

platform::Routine AdsManager::LoadShowOpenAd() {
    constexpr float kStep = 0.05f;
    // The connectivity check stopped here and the banners dismissed below are both put back at the
    // end of the routine. Nothing in between returns early; an added exit would have to restore
    // them too.
    IConnectivityWatch::StopCheck();
    if (_bannerNetwork) _bannerNetwork->DismissOpenBannerMRecs();
    float timeOutLoad = 10;
    platform::GameObject* overlayObject = DataSdkManager::IaaSettings::LiteSplashLoading();
    platform::Ref<SplashLoadingLite> overlay(overlayObject ? overlayObject->GetComponent<SplashLoadingLite>() : nullptr);
    if (overlay) overlay->Show(timeOutLoad);
    // This platform keeps no unreferenced assets to release here.
    AbstractOpenAd* unit = _openAdNetwork ? _openAdNetwork->GetOpenAdByName("") : nullptr;
    if (unit != nullptr) {
        // Copied because the routine waits below, and the unit may have been replaced by then;
        // later steps find it again by name.
        std::string name = unit->Config.Name;
        _openAdNetwork->LoadOpenAd(unit);
        auto ready = [this, &name] {
            AbstractOpenAd* current = _openAdNetwork ? _openAdNetwork->GetOpenAdByName(name) : nullptr;
            // Unlike in the splash preload, a missing unit counts as not ready here, because a
            // ready result leads straight to showing it.
            return current != nullptr && current->IsReadyToShow();
        };
        while (!ready() && timeOutLoad > 0) {
            // Real time, so a game paused through its time scale cannot stall the wait.
            co_yield platform::WaitForSecondsRealtime{kStep};
            timeOutLoad -= kStep;
        }
        if (ready()) {
            // Shared with the callback because the ad may close after the 3 s wait has ended and
            // this routine is gone; the late write then still has a valid target.
            auto isAdClosed = std::make_shared<bool>(false);
            _openAdNetwork->ShowOpenAd("return_game", name, 0, [isAdClosed](AdShowStatus) { *isAdClosed = true; });
            float timeOutShow = 3;
            while (!*isAdClosed && timeOutShow > 0) {
                co_yield platform::WaitForSecondsRealtime{kStep};
                timeOutShow -= kStep;
            }
        }
    }
    // Tested again because the overlay may have been destroyed during the waits.
    if (overlay) overlay->Hide();
    _isReturnOpenAdShowing = false;
    if (_bannerNetwork) _bannerNetwork->RestoreOpenBannerMRecs();
    IConnectivityWatch::StartCheck(0);
}
