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
// Threads: the report operations may be called on any thread of the mediation service. They
// write their log line there and hand the work to the main thread (MainThreadExecutor), where it
// runs at the next drain in arrival order; a report for a unit that is no longer registered by
// then (the lists were rebuilt meanwhile) is dropped. Everything else (lookups, unit state, the lists, the events) is main thread,
// except the lookups by id, which the adapter also uses on the service's thread: the lists change
// only in InitializeAdUnit. IsInitialized and OnInitialized may be touched from any thread.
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
#include "platform/object.h"
#include "services/ads/abstract_banner.h"
#include "services/ads/abstract_interstitial.h"
#include "services/ads/abstract_open_ad.h"
#include "services/ads/abstract_rewarded.h"
#include "services/data/ad_paid.h"
#include "services/data/ad_unit_config.h"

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

    // --- Reports of the adapter (any thread) ----------------------------------------------------
    // `timeAdNetworkLoad` is the service's load latency in milliseconds.

    void OnOpenAdLoaded(AbstractOpenAd& ad, std::int64_t timeAdNetworkLoad);
    void OnOpenAdLoadFailed(AbstractOpenAd& ad, std::int64_t timeAdNetworkLoad, std::string errMessage);
    void OnOpenAdPaid(AbstractOpenAd& ad, const Vexlo::Data::AdPaid& adPaid);
    void OnOpenAdImpressionRecorded(AbstractOpenAd& ad);
    void OnOpenAdClicked(AbstractOpenAd& ad);
    void OnOpenAdOpened(AbstractOpenAd& ad);
    void OnOpenAdClosed(AbstractOpenAd& ad);
    void OnOpenAdShowFailed(AbstractOpenAd& ad, std::string errMessage);

    // Banners and medium rectangles alike; opened = the view expanded, closed = it collapsed.
    void OnBannerLoaded(AbstractBanner& ad, std::int64_t timeAdNetworkLoad);
    void OnBannerLoadFailed(AbstractBanner& ad, std::int64_t timeAdNetworkLoad, std::string errMessage);
    void OnBannerPaid(AbstractBanner& ad, const Vexlo::Data::AdPaid& adPaid);
    void OnBannerImpressionRecorded(AbstractBanner& ad);
    void OnBannerClicked(AbstractBanner& ad);
    void OnBannerOpened(AbstractBanner& ad);
    void OnBannerClosed(AbstractBanner& ad);

    void OnInterstitialLoaded(AbstractInterstitial& ad, std::int64_t timeAdNetworkLoad);
    void OnInterstitialLoadFailed(AbstractInterstitial& ad, std::int64_t timeAdNetworkLoad, std::string errMessage);
    void OnInterstitialPaid(AbstractInterstitial& ad, const Vexlo::Data::AdPaid& adPaid);
    void OnInterstitialImpressionRecorded(AbstractInterstitial& ad);
    void OnInterstitialClicked(AbstractInterstitial& ad);
    void OnInterstitialOpened(AbstractInterstitial& ad);
    void OnInterstitialClosed(AbstractInterstitial& ad);
    void OnInterstitialShowFailed(AbstractInterstitial& ad, std::string errMessage);

    void OnRewardedLoaded(AbstractRewarded& ad, std::int64_t timeAdNetworkLoad);
    void OnRewardedLoadFailed(AbstractRewarded& ad, std::int64_t timeAdNetworkLoad, std::string errMessage);
    void OnRewardedPaid(AbstractRewarded& ad, const Vexlo::Data::AdPaid& adPaid);
    void OnRewardedImpressionRecorded(AbstractRewarded& ad);
    void OnRewardedClicked(AbstractRewarded& ad);
    void OnRewardedOpened(AbstractRewarded& ad);
    void OnRewardedClosed(AbstractRewarded& ad);
    void OnRewardedShowFailed(AbstractRewarded& ad, std::string errMessage);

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
    // Queues `apply(ad)` for the main thread; dropped when the manager or the unit is gone by then.
    template <class Unit, class Apply>
    void HandToMainThread(Unit& ad, Apply apply);
    bool IsRegistered(const AbstractOpenAd* ad) const;
    bool IsRegistered(const AbstractBanner* ad) const;
    bool IsRegistered(const AbstractInterstitial* ad) const;
    bool IsRegistered(const AbstractRewarded* ad) const;

    // Main-thread work of the load and close reports; the load, retry and show life cycle fills
    // these in. Until then those reports only log.
    void ApplyOpenAdLoaded(AbstractOpenAd& ad, std::int64_t timeAdNetworkLoad);
    void ApplyOpenAdLoadFailed(AbstractOpenAd& ad, std::int64_t timeAdNetworkLoad, const std::string& errMessage);
    void ApplyOpenAdClosed(AbstractOpenAd& ad);
    void ApplyOpenAdShowFailed(AbstractOpenAd& ad, const std::string& errMessage);
    void ApplyBannerLoaded(AbstractBanner& ad, std::int64_t timeAdNetworkLoad);
    void ApplyBannerLoadFailed(AbstractBanner& ad, std::int64_t timeAdNetworkLoad, const std::string& errMessage);
    void ApplyInterstitialLoaded(AbstractInterstitial& ad, std::int64_t timeAdNetworkLoad);
    void ApplyInterstitialLoadFailed(AbstractInterstitial& ad, std::int64_t timeAdNetworkLoad,
                                     const std::string& errMessage);
    void ApplyInterstitialClosed(AbstractInterstitial& ad);
    void ApplyInterstitialShowFailed(AbstractInterstitial& ad, const std::string& errMessage);
    void ApplyRewardedLoaded(AbstractRewarded& ad, std::int64_t timeAdNetworkLoad);
    void ApplyRewardedLoadFailed(AbstractRewarded& ad, std::int64_t timeAdNetworkLoad, const std::string& errMessage);
    void ApplyRewardedClosed(AbstractRewarded& ad);
    void ApplyRewardedShowFailed(AbstractRewarded& ad, const std::string& errMessage);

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
