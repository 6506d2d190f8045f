#pragma once
// AbstractNetworkManager: the network-independent half of an ad network adapter. A component of
// the kit's ad scene object that owns the ad units of one network, drives their life cycle and
// raises the AdsManagerCallbacks events. A concrete adapter derives from it, answers the network
// operations (marked "adapter" below) and calls the report operations back.
//
// Set-up: the creation step (Awake) runs InitializeAdUnit, which empties the unit lists; the
// adapter's override calls the base step first and then registers one unit per settings record
// (RegisterAdUnits). Initialize(onInitialized) starts the network: the base step logs, keeps the
// action and, after a successful start, only notifies again; the adapter's override then starts
// the mediation service unless IsInitialized is already true, and later calls
// OnInitializeCompleted(isSuccess) exactly once. Subscribers of OnInitialized are notified once
// per notification, at the next drain of MainThreadExecutor, and then dropped.
//
//   class MaxNetworkManager : public AbstractNetworkManager {
//       void InitializeAdUnit() override {
//           AbstractNetworkManager::InitializeAdUnit();
//           if (!IsActive()) return;
//           RegisterAdUnits<MaxOpenAd, MaxBanner, MaxInterstitial, MaxRewarded>(
//               DataSdkManager::Applovin::AdUnits());
//       }
//   };
//
// Life cycle (one file per part): abstract_network_manager.cpp (set-up, registry, lookups, the
// report hand-off), network_manager_loading.cpp (load requests, time-out, retry with back-off,
// expiry, preload routines, the full-screen show requests and close handlers) and
// network_manager_banners.cpp (banner and medium-rectangle show, hide, view options, dismissal
// and restore).
//
// Expired ads: a full-screen unit whose loaded ad expired, or whose ad the service dropped, still
// reads Loaded but is not ready. The next load request resets it and loads anew, and a show
// request that finds it so reports AdExpired (after resetting it), so one idle hour never ends a
// format for the rest of the run.
//
// Every full-screen show request ends in exactly one outcome, delivered to its completion and to
// the format's OnDisplayCompletedEvent; a unit on screen or waiting for its show (a wait-to-show,
// a delayed interstitial) is busy: another request for it ends at once with AdBusyShowing. A
// delayed interstitial is tested for readiness again when its delay ends. A rewarded ad's close
// starts one reward wait per show; a repeated close report changes nothing.
//
// Threads: the report operations may be called on any thread of the mediation service. They
// carry their payload to the main thread (MainThreadExecutor), where the log line is written and
// the work runs at the next drain, in arrival order. A report names its unit either by reference
// (the On... operations; dropped when the lists were rebuilt meanwhile) or, for an adapter that
// only knows the service's unit id, by format and id (ReportById: the lookup runs on the main
// thread). Everything else (lookups, unit state, the lists, the events) is main thread.
// IsInitialized and OnInitialized may be touched from any thread.
//
// Log lines go through SdkLogger and begin with NetworkName; the lines marked debug are written
// only when the settings' ad debug switch is on.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/routine.h"
#include "platform/object.h"
#include "services/ads/abstract_banner.h"
#include "services/ads/abstract_interstitial.h"
#include "services/ads/abstract_open_ad.h"
#include "services/ads/abstract_rewarded.h"
#include "services/data/ad_paid.h"
#include "services/data/ad_unit_config.h"
#include "services/data/ad_view_options.h"

class AbstractNetworkManager : public platform::Component {
public:
    // A one-shot notification list that any thread may add to or remove from.
    class InitializedEvent {
    public:
        using Action = std::function<void()>;
        using Token = std::uint64_t;  // 0 is never a valid token

        // Adds one action; an empty action is not added and gives 0.
        Token Subscribe(Action action);
        // False when `token` is not (or no longer) subscribed.
        bool Unsubscribe(Token token);
        bool HasSubscribers() const;
        // Removes every subscriber and returns them, in subscription order.
        std::vector<Action> TakeAll();

    private:
        mutable std::mutex mutex_;
        std::vector<std::pair<Token, Action>> subscribers_;
        Token lastToken_ = 0;
    };

    ~AbstractNetworkManager() override;

    // --- Adapter: the network operations ------------------------------------------------------

    // The adapter's name; every log line of the manager starts with it ("AppLovin").
    virtual std::string NetworkName() const = 0;
    // Whether the adapter serves ads; an inactive adapter registers no units.
    virtual bool IsActive() const = 0;
    // Rebuilds the unit registry: base step = release the units of every list and empty it.
    virtual void InitializeAdUnit();
    // Starts the network; see the block above for the base step. `onInitialized` may be empty.
    virtual void Initialize(std::function<void()> onInitialized);
    virtual void OpenDebuggerMenu() = 0;
    // Requests an ad for the unit; reports OnOpenAdLoaded or OnOpenAdLoadFailed.
    virtual void LoadNetworkOpenAd(AbstractOpenAd& ad) = 0;
    // Displays the unit's ad; reports opened, failed to display, clicked, paid, impression, closed.
    virtual void ShowNetworkOpenAd(AbstractOpenAd& ad) = 0;
    // The service's adaptive banner height for `width`.
    virtual float GetAdaptiveBannerHeight(float width) = 0;
    // Creates the view anew for the unit's size and current options, clears IsNewAdViewRequired
    // and IsBannerViewShowed; reports OnBannerLoaded or OnBannerLoadFailed for every fill.
    virtual void LoadNetworkBanner(AbstractBanner& ad) = 0;
    // Makes the view visible and sets IsBannerViewShowed.
    virtual void ShowNetworkBanner(AbstractBanner& ad) = 0;
    // Hides the view and clears IsBannerViewShowed.
    virtual void HideNetworkBanner(AbstractBanner& ad) = 0;
    virtual void LoadNetworkInterstitial(AbstractInterstitial& ad) = 0;
    virtual void ShowNetworkInterstitial(AbstractInterstitial& ad) = 0;
    virtual void LoadNetworkRewarded(AbstractRewarded& ad) = 0;
    // Also sets the unit's IsCanClaimReward when the service reports the reward.
    virtual void ShowNetworkRewarded(AbstractRewarded& ad) = 0;

    // --- Start-up state -------------------------------------------------------------------------

    // Empty until the adapter reported the end of its start; then true (started) or false.
    std::optional<bool> IsInitialized() const;
    // Notified once, then dropped (see the block above).
    InitializedEvent OnInitialized;
    // For the adapter: the start ended. Logs (debug), sets IsInitialized, notifies.
    void OnInitializeCompleted(bool isSuccess);
    // The notification step: queues one run of the current subscribers on the main thread.
    void OnInitializeCompleted();

    // --- Lookups (nothing when the list is empty) -----------------------------------------------

    // An empty name gives the first unit of the list; else the first whose Name equals `adName`.
    AbstractOpenAd* GetOpenAdByName(std::string_view adName) const;
    AbstractBanner* GetBannerByName(std::string_view adName) const;  // banners only, never MREC
    AbstractBanner* GetMRecByName(std::string_view adName) const;
    // The medium-rectangle units, in settings order.
    const std::vector<std::unique_ptr<AbstractBanner>>& MRecUnits() const { return _mrecAdList; }
    AbstractInterstitial* GetInterstitialByName(std::string_view adName) const;
    AbstractRewarded* GetRewardedByName(std::string_view adName) const;
    // The first unit whose configured unit id equals `adUnitId`.
    AbstractOpenAd* GetOpenAdById(std::string_view adUnitId) const;
    AbstractBanner* GetBannerById(std::string_view adUnitId) const;
    AbstractBanner* GetMRecById(std::string_view adUnitId) const;
    AbstractInterstitial* GetInterstitialById(std::string_view adUnitId) const;
    AbstractRewarded* GetRewardedById(std::string_view adUnitId) const;
    // The named unit's IsReadyToShow; false (and an error line, debug) when none is found.
    bool IsOpenAdReadyToShow(std::string_view adName) const;
    bool IsInterstitialReadyToShow(std::string_view adName) const;
    // The unit's IsReadyToShow (false for null).
    bool IsOpenAdReadyToShow(const AbstractOpenAd* ad) const;
    bool IsInterstitialReadyToShow(const AbstractInterstitial* ad) const;

    // --- Loading (main thread; a name is resolved as by the lookups) ---------------------------

    void LoadOpenAd(std::string_view adName);
    void LoadOpenAd(AbstractOpenAd* ad);
    void LoadBanner(std::string_view adName);
    void LoadMRec(std::string_view adName);
    void LoadBannerMRec(std::string_view adName, bool isMrec);
    void LoadBanner(AbstractBanner* ad);
    void LoadInterstitial(std::string_view adName);
    void LoadInterstitial(AbstractInterstitial* ad);
    void LoadRewarded(std::string_view adName);
    void LoadRewarded(AbstractRewarded* ad);
    // Routines for the caller to run (the facade runs them one after the other): load each unit
    // marked IsPreload in turn, giving each up to 5 s of game time to become ready.
    platform::Routine PreloadOpenAd();
    platform::Routine PreloadBannerMRecs();  // medium rectangles first, then banners
    platform::Routine PreloadInterstitial();
    platform::Routine PreloadRewarded();
    // Retry delay in seconds after `retryAttempt` failed loads: 2^min(maxRetryAttempts, retryAttempt).
    static float GetReloadTimeInterval(std::int32_t retryAttempt, std::int32_t maxRetryAttempts);

    // --- Full-screen show requests (any caller; they run at the next executor drain) ----------
    // `timeWaitToLoading` > 0 allows waiting for a unit that is not ready; `timeDelayShow` > 0 is
    // the real time between deciding to show a ready interstitial and showing it.

    using ShowDone = std::function<void(Vexlo::Data::AdShowStatus)>;
    using RewardedShowDone = std::function<void(Vexlo::Data::AdShowStatus, bool isRewardEarned)>;
    void ShowInterstitial(std::string placement, std::string adName, float timeWaitToLoading, float timeDelayShow,
                          ShowDone onAdShowDone);
    void ShowRewarded(std::string placement, std::string adName, float timeWaitToLoading,
                      RewardedShowDone onAdShowDone);
    void ShowOpenAd(std::string placement, std::string adName, float timeWaitToLoading, ShowDone onAdShowDone);

    // --- Banners and medium rectangles (main thread) -------------------------------------------

    void ShowBanner(const std::string& placement, std::string_view adName);
    void ShowMRec(const std::string& placement, std::string_view adName);
    void ShowBanner(const std::string& placement, AbstractBanner* ad, std::string_view adName);
    void HideBanner(std::string_view adName);
    void HideMRec(std::string_view adName);
    void HideAllBanner();
    void HideAllMrec();
    void UpdateAdViewBanner(std::string_view adName, const Vexlo::Data::AdViewOptions& options);
    void UpdateAdViewMRec(std::string_view adName, const Vexlo::Data::AdViewOptions& options);
    void ResetAdViewBanner(std::string_view adName);
    void ResetAdViewMRec(std::string_view adName);
    // Three independent records: each dismissal hides the units showing now and remembers them;
    // its restore shows exactly those again (no display events, placements kept).
    void DismissBannerMRecs();
    void RestoreBannerMRecs();
    void DismissOpenBannerMRecs();
    void RestoreOpenBannerMRecs();
    void DismissInternetBannerMRecs();
    void RestoreInternetBannerMRecs();

    // --- Reports of the adapter (any thread) ----------------------------------------------------

    // What one report of the mediation service says. `timeAdNetworkLoad` is the service's load
    // latency in milliseconds; `adSourceName`, when given, becomes the unit's AdSourceName on the
    // main thread before the report is applied.
    enum class ReportKind { Loaded, LoadFailed, Paid, Impression, Clicked, Opened, Closed, ShowFailed, Reward };
    struct Report {
        Report() = default;
        Report(ReportKind kind, std::int64_t timeAdNetworkLoad = 0, std::string errMessage = {})
            : kind(kind), timeAdNetworkLoad(timeAdNetworkLoad), errMessage(std::move(errMessage)) {}
        explicit Report(const Vexlo::Data::AdPaid& paid) : kind(ReportKind::Paid), adPaid(paid) {}

        ReportKind kind = ReportKind::Loaded;
        std::int64_t timeAdNetworkLoad = 0;
        std::string errMessage;
        Vexlo::Data::AdPaid adPaid;
        std::optional<std::string> adSourceName;
    };
    // The unit lists a report by id is looked up in.
    enum class UnitList { OpenAd, Banner, MRec, Interstitial, Rewarded };

    // A report for a unit the caller holds; dropped when the lists were rebuilt before it runs.
    // (Unit: AbstractOpenAd, AbstractBanner, AbstractInterstitial or AbstractRewarded.)
    template <class Unit>
    void Send(Unit& ad, Report report);
    // A report for the unit whose configured id is `adUnitId`; the lookup runs on the main
    // thread, and a report for an id no unit has is dropped.
    void ReportById(UnitList list, std::string adUnitId, Report report);

    // The named reports, each one Send.
    void OnOpenAdLoaded(AbstractOpenAd& ad, std::int64_t t) { Send(ad, Report(ReportKind::Loaded, t)); }
    void OnOpenAdLoadFailed(AbstractOpenAd& ad, std::int64_t t, std::string m) { Send(ad, Report(ReportKind::LoadFailed, t, std::move(m))); }
    void OnOpenAdPaid(AbstractOpenAd& ad, const Vexlo::Data::AdPaid& p) { Send(ad, Report(p)); }
    void OnOpenAdImpressionRecorded(AbstractOpenAd& ad) { Send(ad, Report(ReportKind::Impression)); }
    void OnOpenAdClicked(AbstractOpenAd& ad) { Send(ad, Report(ReportKind::Clicked)); }
    void OnOpenAdOpened(AbstractOpenAd& ad) { Send(ad, Report(ReportKind::Opened)); }
    void OnOpenAdClosed(AbstractOpenAd& ad) { Send(ad, Report(ReportKind::Closed)); }
    void OnOpenAdShowFailed(AbstractOpenAd& ad, std::string m) { Send(ad, Report(ReportKind::ShowFailed, 0, std::move(m))); }

    // Banners and medium rectangles alike; opened = the view expanded, closed = it collapsed.
    void OnBannerLoaded(AbstractBanner& ad, std::int64_t t) { Send(ad, Report(ReportKind::Loaded, t)); }
    void OnBannerLoadFailed(AbstractBanner& ad, std::int64_t t, std::string m) { Send(ad, Report(ReportKind::LoadFailed, t, std::move(m))); }
    void OnBannerPaid(AbstractBanner& ad, const Vexlo::Data::AdPaid& p) { Send(ad, Report(p)); }
    void OnBannerImpressionRecorded(AbstractBanner& ad) { Send(ad, Report(ReportKind::Impression)); }
    void OnBannerClicked(AbstractBanner& ad) { Send(ad, Report(ReportKind::Clicked)); }
    void OnBannerOpened(AbstractBanner& ad) { Send(ad, Report(ReportKind::Opened)); }
    void OnBannerClosed(AbstractBanner& ad) { Send(ad, Report(ReportKind::Closed)); }

    void OnInterstitialLoaded(AbstractInterstitial& ad, std::int64_t t) { Send(ad, Report(ReportKind::Loaded, t)); }
    void OnInterstitialLoadFailed(AbstractInterstitial& ad, std::int64_t t, std::string m) { Send(ad, Report(ReportKind::LoadFailed, t, std::move(m))); }
    void OnInterstitialPaid(AbstractInterstitial& ad, const Vexlo::Data::AdPaid& p) { Send(ad, Report(p)); }
    void OnInterstitialImpressionRecorded(AbstractInterstitial& ad) { Send(ad, Report(ReportKind::Impression)); }
    void OnInterstitialClicked(AbstractInterstitial& ad) { Send(ad, Report(ReportKind::Clicked)); }
    void OnInterstitialOpened(AbstractInterstitial& ad) { Send(ad, Report(ReportKind::Opened)); }
    void OnInterstitialClosed(AbstractInterstitial& ad) { Send(ad, Report(ReportKind::Closed)); }
    void OnInterstitialShowFailed(AbstractInterstitial& ad, std::string m) { Send(ad, Report(ReportKind::ShowFailed, 0, std::move(m))); }

    void OnRewardedLoaded(AbstractRewarded& ad, std::int64_t t) { Send(ad, Report(ReportKind::Loaded, t)); }
    void OnRewardedLoadFailed(AbstractRewarded& ad, std::int64_t t, std::string m) { Send(ad, Report(ReportKind::LoadFailed, t, std::move(m))); }
    void OnRewardedPaid(AbstractRewarded& ad, const Vexlo::Data::AdPaid& p) { Send(ad, Report(p)); }
    void OnRewardedImpressionRecorded(AbstractRewarded& ad) { Send(ad, Report(ReportKind::Impression)); }
    void OnRewardedClicked(AbstractRewarded& ad) { Send(ad, Report(ReportKind::Clicked)); }
    void OnRewardedOpened(AbstractRewarded& ad) { Send(ad, Report(ReportKind::Opened)); }
    void OnRewardedClosed(AbstractRewarded& ad) { Send(ad, Report(ReportKind::Closed)); }
    void OnRewardedShowFailed(AbstractRewarded& ad, std::string m) { Send(ad, Report(ReportKind::ShowFailed, 0, std::move(m))); }
    // The service reported the reward of the running show.
    void OnRewardedRewardReceived(AbstractRewarded& ad) { Send(ad, Report(ReportKind::Reward)); }

protected:
    AbstractNetworkManager();

    // The creation step: builds the unit registry.
    void Awake() override;

    // Registers one unit per record, in order: OpenAd, Banner (into the medium-rectangle list
    // when its size is MREC), Interstitial and Reward; every other type is skipped.
    template <class OpenAdT, class BannerT, class InterstitialT, class RewardedT>
    void RegisterAdUnits(const std::vector<Vexlo::Data::AdUnitConfig>& configs);
    // Registers one unit at the end of its list (banners by size).
    void AddOpenAd(std::unique_ptr<AbstractOpenAd> ad);
    void AddBanner(std::unique_ptr<AbstractBanner> ad);
    void AddInterstitial(std::unique_ptr<AbstractInterstitial> ad);
    void AddRewarded(std::unique_ptr<AbstractRewarded> ad);

    // Sets IsInitialized without notifying anyone (an adapter that answers its caller itself).
    void MarkInitialized(bool isSuccess) { isInitialized_.store(isSuccess ? 1 : 0); }
    // Whether debug lines of the ad core are written.
    static bool IsDebugLog();
    // NetworkName() + text.
    std::string Line(std::string_view text) const;

    // The unit lists, in settings order; the manager owns the units. The dismissal lists only
    // refer to units of the banner and medium-rectangle lists.
    std::vector<std::unique_ptr<AbstractOpenAd>> _openAdList;
    std::vector<std::unique_ptr<AbstractBanner>> _bannerAdList;
    std::vector<std::unique_ptr<AbstractBanner>> _mrecAdList;
    std::vector<std::unique_ptr<AbstractInterstitial>> _interAdList;
    std::vector<std::unique_ptr<AbstractRewarded>> _rewardAdList;
    std::vector<AbstractBanner*> _dismissBannerList;
    std::vector<AbstractBanner*> _dismissOpenBannerList;
    std::vector<AbstractBanner*> _dismissNoInternetBannerList;

private:
    friend struct NetworkManagerLifeCycle;  // network_manager_loading.cpp

    // Queues `apply(ad)` for the main thread; dropped when the manager or the unit is gone by then.
    template <class Unit, class Fn>
    void HandToMainThread(Unit& ad, Fn apply);
    // Whether `ad` is still a unit of the lists built at `generation`.
    template <class Unit>
    bool IsLive(const Unit* ad, std::uint64_t generation) const;
    bool IsRegistered(const AbstractOpenAd* ad) const;
    bool IsRegistered(const AbstractBanner* ad) const;
    bool IsRegistered(const AbstractInterstitial* ad) const;
    bool IsRegistered(const AbstractRewarded* ad) const;
    std::uint64_t Generation() const { return registryGeneration_.load(); }

    // Main-thread work of a report: its log line, then NetworkManagerLifeCycle::Apply.
    template <class Unit>
    void Apply(Unit& ad, const Report& report);
    // The shared show request of banners and medium rectangles; a restore raises no events.
    void ShowBannerMRec(const std::string& placement, AbstractBanner* ad, std::string_view adName, bool isShowFromRestore);
    void HideBannerMRec(AbstractBanner* ad, std::string_view adName);
    void UpdateAdViewBannerMRec(std::string_view adName, bool isMrec, const Vexlo::Data::AdViewOptions& options);
    void ResetAdViewBannerMRec(std::string_view adName, bool isMrec);
    void Dismiss(std::vector<AbstractBanner*>& record, std::string_view lineName);
    void Restore(std::vector<AbstractBanner*>& record, std::string_view lineName);

    // -1 absent, 0 false, 1 true.
    std::atomic<int> isInitialized_{-1};
    // Counts the rebuilds of the lists: a report queued before a rebuild must not reach a new
    // unit that happens to sit at a released one's address.
    std::atomic<std::uint64_t> registryGeneration_{0};
    // Taken at creation on the main thread; copied by the report operations on any thread.
    platform::Ref<platform::Object> self_;
};

template <class OpenAdT, class BannerT, class InterstitialT, class RewardedT>
void AbstractNetworkManager::RegisterAdUnits(const std::vector<Vexlo::Data::AdUnitConfig>& configs) {
    using Vexlo::Data::AdUnitType;
    for (const Vexlo::Data::AdUnitConfig& config : configs) {
        switch (config.Type) {
            case AdUnitType::OpenAd: AddOpenAd(AdUnit::Create<OpenAdT>(config)); break;
            case AdUnitType::Banner: AddBanner(AdUnit::Create<BannerT>(config)); break;
            case AdUnitType::Interstitial: AddInterstitial(AdUnit::Create<InterstitialT>(config)); break;
            case AdUnitType::Reward: AddRewarded(AdUnit::Create<RewardedT>(config)); break;
            default: break;  // InterstitialReward, Native and NativeCustom are not served
        }
    }
}
