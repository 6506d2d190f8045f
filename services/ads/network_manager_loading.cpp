// The load, retry, expiry and full-screen show life cycle of AbstractNetworkManager, written once
// for every format through one traits table per unit class.
//
// Sections: traits of the formats; load request, time-out and retry; load reports; preload
// routines; full-screen show requests (early outcomes, delayed show, wait-to-show); show reports
// and close handlers; the manager's public load and show operations.

#include <algorithm>
#include <cmath>

#include "platform/invariant.h"
#include "services/ads/abstract_network_manager.h"
#include "services/ads/ads_manager_callbacks.h"
#include "services/ads/internal/network_manager_life_cycle.h"
#include "services/core/main_thread_executor.h"
#include "services/data/data_sdk_manager.h"
#include "services/utils/sdk_logger.h"
#include "services/utils/sdk_utils.h"

using Vexlo::Data::AdData;
using Vexlo::Data::AdShowStatus;
using Vexlo::Data::AdStatus;
using Vexlo::Data::AdUnitType;
using Kind = AbstractNetworkManager::ReportKind;
using M = AbstractNetworkManager;

namespace {

// --- Traits of the formats -----------------------------------------------------------------------

template <class U>
struct Traits;

// Each traits table supplies Steps with what differs between formats: the event holder, the log
// names, the removal switch and the adapter calls. A member that only the show steps use may be
// left out for a format that has no show requests.
template <>
struct Traits<AbstractOpenAd> {
    using Events = AdsManagerCallbacks::OpenAd;
    using Done = M::ShowDone;
    static constexpr AdUnitType kType = AdUnitType::OpenAd;
    static constexpr std::string_view kLoad = "LoadOpenAd";
    static constexpr std::string_view kTryReload = "TryReloadOpenAd";
    static constexpr std::string_view kShow = "ShowOpenAd";
    static constexpr std::string_view kPreload = "Manager:PreloadOpenAd: Start preload";
    // Seconds between two looks at a preloading unit. With the budget of 5 seconds per unit in
    // Preload this gives about 50 looks.
    static constexpr float kPreloadStep = 0.1f;
    static bool IsRemoved() { return DataSdkManager::IsRemoveOpenAd(); }
    static AbstractOpenAd* ByName(const M& m, std::string_view name) { return m.GetOpenAdByName(name); }
    static void NetworkLoad(M& m, AbstractOpenAd& ad) { m.LoadNetworkOpenAd(ad); }
    static void NetworkShow(M& m, AbstractOpenAd& ad) { m.ShowNetworkOpenAd(ad); }
};

template <>
struct Traits<AbstractInterstitial> {
    using Events = AdsManagerCallbacks::Interstitial;
    using Done = M::ShowDone;
    static constexpr AdUnitType kType = AdUnitType::Interstitial;
    static constexpr std::string_view kLoad = "LoadInterstitial";
    static constexpr std::string_view kTryReload = "TryReloadInterstitial";
    static constexpr std::string_view kShow = "ShowInterstitial";
    static constexpr std::string_view kPreload = "Manager:PreloadInterstitial: Start preload Interstitial";
    static constexpr float kPreloadStep = 0.1f;
    static bool IsRemoved() { return DataSdkManager::IsRemoveInters(); }
    static AbstractInterstitial* ByName(const M& m, std::string_view name) { return m.GetInterstitialByName(name); }
    static void NetworkLoad(M& m, AbstractInterstitial& ad) { m.LoadNetworkInterstitial(ad); }
    static void NetworkShow(M& m, AbstractInterstitial& ad) { m.ShowNetworkInterstitial(ad); }
};

template <>
struct Traits<AbstractRewarded> {
    using Events = AdsManagerCallbacks::Rewarded;
    using Done = M::RewardedShowDone;
    static constexpr AdUnitType kType = AdUnitType::Reward;
    static constexpr std::string_view kLoad = "LoadRewarded";
    static constexpr std::string_view kTryReload = "TryReloadRewarded";
    static constexpr std::string_view kShow = "ShowRewarded";
    static constexpr std::string_view kPreload = "Manager:PreloadRewarded: Start preload Rewarded";
    static constexpr float kPreloadStep = 0.1f;
    static bool IsRemoved() { return DataSdkManager::IsRemoveReward(); }
    static AbstractRewarded* ByName(const M& m, std::string_view name) { return m.GetRewardedByName(name); }
    static void NetworkLoad(M& m, AbstractRewarded& ad) { m.LoadNetworkRewarded(ad); }
    static void NetworkShow(M& m, AbstractRewarded& ad) { m.ShowNetworkRewarded(ad); }
};

// There is no kShow, ByName or NetworkShow here: only the full-screen show steps use them, and a
// member function of a class template is compiled only when used. Done must exist all the same,
// because Steps names it in an alias and in member declarations.
template <>
struct Traits<AbstractBanner> {
    using Events = AdsManagerCallbacks::Banner;
    using Done = M::ShowDone;  // banner requests report through the event only
    static constexpr AdUnitType kType = AdUnitType::Banner;
    static constexpr std::string_view kLoad = "LoadBanner";
    static constexpr std::string_view kTryReload = "TryReloadBanner";
    static constexpr std::string_view kPreload = "Manager:PreloadBanner: Start preload Banner and MRec";
    // Twice the step of the other formats, so a unit is looked at about 25 times within its 5
    // seconds.
    static constexpr float kPreloadStep = 0.2f;
    static bool IsRemoved() { return DataSdkManager::IsRemoveBanner(); }
    static void NetworkLoad(M& m, AbstractBanner& ad) { m.LoadNetworkBanner(ad); }
};

// These constants drive `if constexpr`, which drops the branches that would not compile for a
// class, such as IsCanClaimReward on an interstitial. The match is exact: U has to be the abstract
// unit class, as a derived adapter class would give false.
template <class U>
constexpr bool kIsBanner = std::is_same_v<U, AbstractBanner>;
template <class U>
constexpr bool kIsRewarded = std::is_same_v<U, AbstractRewarded>;
template <class U>
constexpr bool kIsOpenAd = std::is_same_v<U, AbstractOpenAd>;
template <class U>
constexpr bool kIsInterstitial = std::is_same_v<U, AbstractInterstitial>;

// Banners keep their load status in LoadStatus, the full-screen units in Status. For an
// AbstractBanner& this plain overload wins over the template below, so the shared steps can read
// and write either through one name.
AdStatus& StatusOf(AbstractBanner& ad) { return ad.LoadStatus; }
template <class U>
AdStatus& StatusOf(U& ad) { return ad.Status; }

std::string Quote(std::string_view text) {
    std::string quoted = "'";
    quoted += text;
    quoted += "'";
    return quoted;
}

}  // namespace

template <class U>
struct NetworkManagerLifeCycle::Steps {
    using T = Traits<U>;
    using Events = typename T::Events;

    // The flag holds back only the writing. Callers have already built `text`, so costly text
    // needs its own IsDebugLog test around it.
    static void Debug(const M& m, std::string_view text) {
        if (M::IsDebugLog()) SdkLogger::Log(m.Line(text));
    }
    // Op("LoadOpenAd", "text") gives "Manager:LoadOpenAd: text"; Line then makes the full log line
    // from it.
    static std::string Op(std::string_view op, std::string_view text) {
        std::string line = "Manager:";
        line += op;
        line += ": ";
        line += text;
        return line;
    }

    // --- Load request, time-out and retry ---------------------------------------------------------

    // The name form of a load: an error line (debug) when no unit has the name.
    static void LoadNamed(M& m, U* ad, std::string_view op, std::string_view adName) {
        if (ad != nullptr) return Load(m, *ad);
        if (M::IsDebugLog()) {
            SdkLogger::LogError(m.Line("Manager:" + std::string(op) + ": No ad unit found with the name " + Quote(adName)));
        }
    }

    // The handle is cleared as well as stopped, because LoadFailed takes a valid handle to mean
    // that a retry is pending and would plan no new one.
    static void StopRetry(M& m, U& ad) {
        if (ad.CoTryReloadAd.Valid()) m.StopRoutine(ad.CoTryReloadAd);
        ad.CoTryReloadAd = {};
    }

    // Public loads, preloading, retries, waiting shows and reloads after a show all pass through
    // here, so they meet the same checks. The order matters: the time-out and the stale ad are
    // dealt with first, as both can turn a unit that would be refused into one that may load.
    static void Load(M& m, U& ad) {
        const std::string& name = ad.Config.Name;
        if (m.IsInitialized() != true) {
            // The open ad's line is always written: a splash ad that cannot load must be visible.
            if (kIsOpenAd<U> || M::IsDebugLog()) {
                SdkLogger::LogWarning(m.Line(Op(T::kLoad, "Unable to load ad " + Quote(name) +
                                                              ". Reason: AdNetwork is not initialized")));
            }
            // This return comes before StopRetry, so a retry that is already pending keeps its
            // time.
            return;
        }
        // A new request replaces the waiting retry. It stays cancelled even if a later check turns
        // this request down.
        StopRetry(m, ad);
        if (T::IsRemoved()) {
            SdkLogger::LogWarning(m.Line(Op(T::kLoad, "Remove Ad is actived. Loading ad " + Quote(name) +
                                                          " is not necessary")));
            return;
        }
        // Banners skip this test, so a banner that already has a view can be loaded again.
        if constexpr (!kIsBanner<U>) {
            if (ad.IsReadyToShow()) {
                Debug(m, Op(T::kLoad, "No need to load ad " + Quote(name) +
                                          ". Reason: Ad has already been loaded previously"));
                return;
            }
        }
        // True means the earlier request ran too long and the unit is back to NotLoaded. No report
        // came for it, so the failure event is raised here, and the function then goes on to start
        // a fresh load.
        if (ad.UpdateStatusLoading()) {
            // Example: requested at 10 and written off at 75 reports 65 seconds. An unset request
            // time or a negative difference gives 0.
            float seconds = AdUnit::IsTimeSet(ad.RequestTime) ? std::max(0.0f, AdUnit::Now() - ad.RequestTime) : 0.0f;
            Events::OnLoadedFailedEvent.Raise(ad.AdData(), seconds, "Load ad time out");
            ad.RequestTime = AdUnit::kTimeUnset;
        }
        // A reference into the unit, so the test below sees what Reset does to the status and the
        // assignment further down changes the unit itself.
        AdStatus& status = StatusOf(ad);
        if constexpr (!kIsBanner<U>) {
            // Loaded but not ready: the ad expired or the service dropped it. Without this reset the
            // unit would refuse every load for the rest of the run.
            if (status == AdStatus::Loaded) {
                Debug(m, Op(T::kLoad, "Ad " + Quote(name) + " expired or was dropped by the network; loading again"));
                ad.Reset();
            }
        }
        // A banner is refused only while Loading. A full-screen unit may start from NotLoaded or
        // WaitedToRetryLoad alone, so one that is Loading or Showing is left as it is.
        bool refused = kIsBanner<U> ? status == AdStatus::Loading
                                    : status != AdStatus::NotLoaded && status != AdStatus::WaitedToRetryLoad;
        if (refused) {
            if (M::IsDebugLog()) {
                SdkLogger::Log(platform::Invariant::Format("{0}Manager:" + std::string(T::kLoad) +
                                                               ": Unable to load ad '{1}'. Reason: Ad status is {2}",
                                                           m.NetworkName(), name, Vexlo::Data::ToString(status)));
            }
            return;
        }
        // Subscribers are called while the unit still has its old status and no new request time;
        // both are set right after.
        Events::OnLoadEvent.Raise(ad.AdData());
        // Status and request time are set before the network is asked, so a report finds the unit
        // Loading and its duration can be measured. The request time is also what the time-out is
        // counted from.
        status = AdStatus::Loading;
        ad.RequestTime = AdUnit::Now();
        if (SdkUtils::IsNetworkReachable()) {
            T::NetworkLoad(m, ad);
        } else {
            // Being offline is sent as an ordinary load failure instead of just returning, so
            // LoadFailed raises the event, takes the unit out of Loading and plans the retry.
            m.Send(ad, Report(Kind::LoadFailed, 0, "No internet connection"));
        }
    }

    // Waits out one retry delay and then loads again. The unit is held by plain pointer, so
    // `generation`, taken when the routine was created, tells whether the unit still exists.
    static platform::Routine CoTryReload(M* m, U* ad, std::uint64_t generation, float delay) {
        // IsLive has to come first: after the lists are rebuilt, even reading the status would
        // touch a released unit. The same order holds after each wait in the routines below.
        if (!m->IsLive(ad, generation) || StatusOf(*ad) != AdStatus::WaitedToRetryLoad) co_return;
        Debug(*m, "Manager:" + std::string(T::kTryReload) + ": Start waiting retry load " + Quote(ad->Config.Name));
        co_yield platform::WaitForSeconds{delay};
        // The status needs no second look here, because a load that got past the initialization
        // check in the meantime would have stopped this routine through StopRetry.
        if (!m->IsLive(ad, generation)) co_return;
        // Cleared before Load, whose StopRetry would otherwise stop the very routine that is
        // running.
        ad->CoTryReloadAd = {};
        Debug(*m, "Manager:" + std::string(T::kTryReload) + ": Start retry load " + Quote(ad->Config.Name));
        Load(*m, *ad);
    }

    // --- Load reports -----------------------------------------------------------------------------

    static void Loaded(M& m, U& ad, std::int64_t timeAdNetworkLoad) {
        // The service reports milliseconds, the events carry seconds: 2500 becomes 2.5 before
        // GetLoadedDuration settles the value. This must run before RequestTime is cleared.
        float seconds = ad.GetLoadedDuration(static_cast<float>(timeAdNetworkLoad) / 1000.0f);
        if constexpr (kIsBanner<U>) {
            Events::OnLoadedEvent.Raise(ad.AdData(), seconds);
            ad.LoadedRetryAttempts = 0;
            ad.RequestTime = AdUnit::kTimeUnset;
            if (ad.IsNewAdViewRequired) {  // the view options changed while it loaded
                // The status has to leave Loading first, or Load would refuse the unit as busy.
                // The view just loaded is not used, although its loaded event has already gone
                // out.
                ad.LoadStatus = AdStatus::NotLoaded;
                Load(m, ad);
                return;
            }
            ad.LoadStatus = AdStatus::Loaded;
            // Show or hide calls may have changed IsShowing while the view loaded, so the view is
            // brought in line with it only now.
            if (ad.IsShowing) {
                m.ShowNetworkBanner(ad);
            } else {
                m.HideNetworkBanner(ad);
            }
        } else {
            if (ad.Status == AdStatus::Showing) return;  // a late fill must not end the running show
            // Status and expiry are set before the event, so a subscriber that asks for readiness
            // already sees a loaded ad with its time running.
            ad.Status = AdStatus::Loaded;
            ad.SetExpiredTime();
            ad.LoadedRetryAttempts = 0;
            Events::OnLoadedEvent.Raise(ad.AdData(), seconds);
            ad.RequestTime = AdUnit::kTimeUnset;
        }
    }

    static void LoadFailed(M& m, U& ad, std::int64_t timeAdNetworkLoad, const std::string& errMessage) {
        float seconds = ad.GetLoadedDuration(static_cast<float>(timeAdNetworkLoad) / 1000.0f);
        // Subscribers hear of the failure before the status changes, and also when the unit is
        // Showing and nothing else is done about it.
        Events::OnLoadedFailedEvent.Raise(ad.AdData(), seconds, errMessage);
        ad.RequestTime = AdUnit::kTimeUnset;
        AdStatus& status = StatusOf(ad);
        // A failed load must not take the Showing status away, because Apply would then ignore the
        // close report and the show request would never end.
        if (status == AdStatus::Showing) return;
        if (ad.Config.IsReloadIfFail) {
            // One retry at a time: a further failure while one is pending neither raises the count
            // nor starts a second routine.
            if (ad.CoTryReloadAd.Valid()) return;
            // Set before the routine starts, since CoTryReload gives up at once if it finds
            // another status.
            status = AdStatus::WaitedToRetryLoad;
            // Counted before the delay is worked out, so the first failure gives attempt 1 and,
            // with a maximum of at least 1, a wait of 2 seconds.
            ad.LoadedRetryAttempts += 1;
            float delay = M::GetReloadTimeInterval(ad.LoadedRetryAttempts, ad.Config.MaxRetryAttempts);
            ad.CoTryReloadAd = m.StartRoutine(CoTryReload(&m, &ad, m.Generation(), delay));
        } else {
            // Without automatic retry the unit is simply free again, and the next load request
            // starts with a count of zero.
            status = AdStatus::NotLoaded;
            ad.LoadedRetryAttempts = 0;
        }
    }

    // --- Preload routines -------------------------------------------------------------------------

    static std::vector<U*> PreloadUnits(M& m) {
        // The lists own the units; these are plain pointers that hold good only as long as the
        // generation does not change.
        std::vector<U*> units;
        auto add = [&units](auto& list) {
            for (auto& unit : list) units.push_back(unit.get());
        };
        if constexpr (kIsBanner<U>) {
            // Units are preloaded one after another in this order, so medium rectangles get their
            // turn before banners.
            add(m._mrecAdList);
            add(m._bannerAdList);
        } else if constexpr (kIsOpenAd<U>) {
            add(m._openAdList);
        } else if constexpr (kIsInterstitial<U>) {
            add(m._interAdList);
        } else {
            add(m._rewardAdList);
        }
        return units;
    }

    static platform::Routine Preload(M* m) {
        Debug(*m, T::kPreload);
        // Read once before the first wait. A rebuild of the lists changes it, which makes the
        // whole snapshot stale.
        const std::uint64_t generation = m->Generation();
        // A snapshot: the lists may be rebuilt while a unit's budget runs.
        for (U* ad : PreloadUnits(*m)) {
            // Ends the routine instead of skipping the unit, because the other pointers of the
            // snapshot come from the same old lists.
            if (!m->IsLive(ad, generation)) co_return;
            if (!ad->Config.IsPreload) continue;
            Load(*m, *ad);
            // The budget is per unit. Three units that never become ready hold the routine for
            // about 15 seconds, while a unit that is ready at once costs no wait.
            float budget = 5.0f;
            // Only readiness ends the wait early, so a failed load uses up the budget. When it
            // runs out the load is not cancelled; the routine just moves on to the next unit.
            while (budget > 0 && m->IsLive(ad, generation) && !ad->IsReadyToShow()) {
                co_yield platform::WaitForSeconds{T::kPreloadStep};
                budget -= T::kPreloadStep;
            }
        }
    }

    // --- Full-screen show requests ----------------------------------------------------------------

    using Done = typename T::Done;

    // An empty completion is allowed. `earned` reaches the caller for rewarded ads only, as the
    // other formats' action takes just the status.
    static void Complete(Done& done, AdShowStatus status, bool earned) {
        if (!done) return;
        if constexpr (kIsRewarded<U>) {
            done(status, earned);
        } else {
            (void)earned;
            done(status);
        }
    }
    static void RaiseCompleted(const AdData& data, AdShowStatus status, bool earned) {
        if constexpr (kIsRewarded<U>) {
            Events::OnDisplayCompletedEvent.Raise(data, status, earned);
        } else {
            (void)earned;
            Events::OnDisplayCompletedEvent.Raise(data, status);
        }
    }

    // An outcome that ends the request before any ad is shown.
    static void Early(const M& m, const AdData& data, std::string_view name, AdShowStatus status, Done done,
                      bool earned = false) {
        auto log = [&] {
            if (!M::IsDebugLog()) return;
            SdkLogger::Log(platform::Invariant::Format(
                "{0}Manager:" + std::string(T::kShow) + ": Ad '{1}' show execution completed. Status: {2}",
                m.NetworkName(), name, Vexlo::Data::ToString(status)));
        };
        if constexpr (kIsOpenAd<U>) log();
        // The requester's completion runs before the event's subscribers, the same order that
        // Close keeps for shows that did take place.
        Complete(done, status, earned);
        RaiseCompleted(data, status, earned);
        if constexpr (!kIsOpenAd<U>) log();
    }

    // Everything is set before the adapter is called, because an adapter may end the show from
    // inside that call, as AdmobNetworkManager does. A close for a unit not yet Showing would be
    // ignored, and clearing the reward flag afterwards would wipe a reward just given.
    static void ShowNow(M& m, U& ad, Done done) {
        ad.Status = AdStatus::Showing;
        // Besides being the start time, this value marks the show: CoWaitToRewardEarned compares
        // it to see whether a new show has begun.
        ad.ShowingTime = AdUnit::Now();
        ad.OnAdShowDone = std::move(done);
        if constexpr (kIsRewarded<U>) ad.IsCanClaimReward = false;
        T::NetworkShow(m, ad);
    }

    // The unit is not ready and the request may not wait.
    static void EndNotReady(M& m, U& ad, Done done) {
        // Loaded yet not ready is the stale case; a unit that is still loading, waiting to retry
        // or empty goes to the branches below.
        if (ad.Status == AdStatus::Loaded) {
            // Expired, or dropped by the service: say so, and free the unit for a new load.
            AdData data = ad.AdData();
            // The data is taken before the reset, so the outcome describes the ad as it was when
            // the request failed.
            ad.Reset();
            Early(m, data, ad.Config.Name, AdShowStatus::AdExpired, std::move(done));
        } else if constexpr (kIsOpenAd<U>) {
            Early(m, ad.AdData(), ad.Config.Name, AdShowStatus::AdNotAvailable, std::move(done));
            return;  // an open ad is not reloaded from here
        } else {
            // The same unready unit gives NoInternet when the device is offline and AdNotAvailable
            // otherwise, so the caller can tell the user why.
            AdShowStatus status = SdkUtils::IsNetworkReachable() ? AdShowStatus::AdNotAvailable : AdShowStatus::NoInternet;
            Early(m, ad.AdData(), ad.Config.Name, status, std::move(done));
        }
        if constexpr (!kIsOpenAd<U>) {
            // Either flag is enough, as nothing was shown and the aim is to have an ad for the
            // next request. If the unit is still loading within its time limit, Load refuses by
            // itself.
            if (ad.Config.IsReloadAfterShow || ad.Config.IsReloadIfFail) Load(m, ad);
        }
    }

    // The request's unit was released (the lists were rebuilt) while it waited.
    static void EndGone(const M& m, const std::string& placement, std::string_view name, Done done) {
        // Works only from the copies that the waiting routine kept, since the unit's memory may be
        // gone. That is why the data is built from the placement again.
        Early(m, AdData::ForRequest(placement, T::kType), name, AdShowStatus::AdUnitNotExists, std::move(done));
    }

    // Decides the outcome of one show request. Each refusal ends it through Early, so the caller's
    // completion and the completed event follow the display event also when no ad is shown.
    static void Request(M& m, std::string placement, std::string adName, float timeWaitToLoading, float timeDelayShow,
                        Done done) {
        AdData request = AdData::ForRequest(placement, T::kType);
        Events::OnDisplayEvent.Raise(request);
        if constexpr (kIsRewarded<U>) {
            // This comes before the initialization test, so the reward is granted even if the
            // network never started. The other formats test removal after it and therefore report
            // SdkNotInit first.
            if (DataSdkManager::IsRemoveReward()) {  // nothing to watch: the reward counts as earned
                Early(m, request, adName, AdShowStatus::ShowOk, std::move(done), true);
                return;
            }
        }
        if (m.IsInitialized() != true) {
            Early(m, request, adName, AdShowStatus::SdkNotInit, std::move(done));
            return;
        }
        if constexpr (!kIsRewarded<U>) {
            if (T::IsRemoved()) {
                Early(m, request, adName, AdShowStatus::RemoveAd, std::move(done));
                return;
            }
        }
        U* ad = T::ByName(m, adName);
        if (ad == nullptr) {
            if (M::IsDebugLog()) {
                SdkLogger::LogError(m.Line("Manager:" + std::string(T::kShow) + ": No ad unit found with the name " +
                                           Quote(adName)));
            }
            Early(m, request, adName, AdShowStatus::AdUnitNotExists, std::move(done));
            return;
        }
        // A unit already on screen is busy too: a second show would take over the running show's
        // completion, and the first request would never hear its outcome.
        if (ad->IsWaitingLoadToShow || ad->Status == AdStatus::Showing) {
            // An open ad answers with the data of this request, the other formats with the data of
            // the busy unit.
            Early(m, kIsOpenAd<U> ? request : ad->AdData(), ad->Config.Name, AdShowStatus::AdBusyShowing,
                  std::move(done));
            return;
        }
        // Written only after the busy test, so a refused request cannot overwrite the placement of
        // the one that is running or waiting.
        ad->Placement = placement;
        if constexpr (kIsRewarded<U>) ad->IsCanClaimReward = false;
        if (ad->IsReadyToShow()) {
            if constexpr (kIsInterstitial<U>) {
                // The delay applies only to an ad that is ready now. A request that first has to
                // wait for a load goes to CoWaitToShow, which does not use the delay.
                if (timeDelayShow > 0) {
                    m.StartRoutine(CoDelayShow(&m, ad, m.Generation(), placement, timeDelayShow, std::move(done)));
                    return;
                }
            }
            ShowNow(m, *ad, std::move(done));
            return;
        }
        // With zero or less the caller does not want to wait and gets the outcome at once from
        // EndNotReady.
        if (timeWaitToLoading > 0) {
            m.StartRoutine(CoWaitToShow(&m, ad, m.Generation(), placement, timeWaitToLoading, std::move(done)));
            return;
        }
        EndNotReady(m, *ad, std::move(done));
    }

    // The delayed interstitial counts as waiting, so a second request is told it is busy, and the
    // ad is tested again when the delay ends: it may have expired meanwhile.
    static platform::Routine CoDelayShow(M* m, U* ad, std::uint64_t generation, std::string placement, float delay,
                                         Done done) {
        // Copied before the wait, because EndGone needs the name when the unit no longer exists.
        std::string name = ad->Config.Name;
        ad->IsWaitingLoadToShow = true;
        co_yield platform::WaitForSecondsRealtime{delay};
        if (!m->IsLive(ad, generation)) {
            EndGone(*m, placement, name, std::move(done));
            co_return;
        }
        // Cleared before the outcome is delivered, so code called from there finds the unit no
        // longer marked as waiting.
        ad->IsWaitingLoadToShow = false;
        if (ad->IsReadyToShow()) {
            ShowNow(*m, *ad, std::move(done));
        } else {
            EndNotReady(*m, *ad, std::move(done));
        }
    }

    static platform::Routine CoWaitToShow(M* m, U* ad, std::uint64_t generation, std::string placement,
                                          float timeWaitToLoading, Done done) {
        std::string name = ad->Config.Name;
        ad->IsWaitingLoadToShow = true;
        Load(*m, *ad);  // refused when it is loading already
        // This first wait always runs in full and comes on top of the caller's time, even if the
        // ad is ready sooner.
        co_yield platform::WaitForSeconds{1.5f};
        // Example: 0.5 leads to looks at 0.5, 0.3 and 0.1 and stops below zero, so three waits of
        // 0.2 follow the first 1.5 seconds, about 2.1 seconds in all.
        float budget = timeWaitToLoading;
        // Leaving Loading also ends the wait. A load that fails and goes on to wait for its retry
        // therefore ends the request at the next look, without using up the rest of the budget.
        while (m->IsLive(ad, generation) && budget >= 0 && !ad->IsReadyToShow() && ad->Status == AdStatus::Loading) {
            co_yield platform::WaitForSecondsRealtime{0.2f};
            budget -= 0.2f;
        }
        if (!m->IsLive(ad, generation)) {
            EndGone(*m, placement, name, std::move(done));
            co_return;
        }
        // A rewarded unit drops the mark before the outcome is delivered. The other formats keep
        // it until after the last branch, so their completion and subscribers still find the unit
        // marked as waiting.
        if constexpr (kIsRewarded<U>) ad->IsWaitingLoadToShow = false;
        if (ad->IsReadyToShow()) {
            ShowNow(*m, *ad, std::move(done));
        } else {
            // Covers every unready result, a failed load as well as a slow one. The unit is not
            // reset or reloaded here, and a pending retry goes on by itself.
            Early(*m, ad->AdData(), name, AdShowStatus::LoadTimeOut, std::move(done));
        }
        if constexpr (!kIsRewarded<U>) ad->IsWaitingLoadToShow = false;
    }

    // --- Show reports and close handlers ----------------------------------------------------------

    // Ends the running show with `status`. An interstitial is reset before its completed event, a
    // rewarded ad and an open ad after it (their subscribers still see the unit Showing).
    static void Close(U& ad, AdShowStatus status) {
        // The completion is taken out of the unit before it is called, so it runs once and the
        // unit no longer holds it. The field is emptied explicitly because a moved-from action
        // need not be empty.
        Done done = std::move(ad.OnAdShowDone);
        ad.OnAdShowDone = nullptr;
        bool earned = false;
        // Read before the completion and the reset, so both the caller and the event get the same
        // answer.
        if constexpr (kIsRewarded<U>) earned = ad.IsCanClaimReward;
        Complete(done, status, earned);
        if constexpr (kIsInterstitial<U>) {
            ad.Reset();
            RaiseCompleted(ad.AdData(), status, earned);
        } else {
            RaiseCompleted(ad.AdData(), status, earned);
            ad.Reset();
        }
    }

    static void CloseAndReload(M& m, U& ad, AdShowStatus status) {
        // Close must come first: its reset frees the unit, while Load refuses one that is still
        // Showing.
        Close(ad, status);
        if (ad.Config.IsReloadAfterShow) Load(m, ad);
    }

    // A rewarded ad's reward report may come just after its close: wait up to 0.5 s for it. One
    // wait per show: a repeated close report during it is ignored.
    static platform::Routine CoWaitToRewardEarned(M* m, U* ad, std::uint64_t generation) {
        ad->IsWaitingRewardAfterClose = true;
        // Remembered to recognise this show after the wait, as the unit object is used again for
        // later shows.
        const float shownAt = ad->ShowingTime;
        // Ten steps of 0.05 seconds make the 0.5. A reward that came before the close skips the
        // loop, and one that comes during it ends the wait at the next step.
        for (int step = 0; step < 10 && !ad->IsCanClaimReward; ++step) {
            co_yield platform::WaitForSecondsRealtime{0.05f};
            if (!m->IsLive(ad, generation)) co_return;
        }
        // The show may have ended meanwhile (a display failure), and a new one begun.
        if (ad->Status != AdStatus::Showing || ad->ShowingTime != shownAt) co_return;
        ad->IsWaitingRewardAfterClose = false;
        // For rewarded ads the closed event is thus raised after the wait, up to about half a
        // second later than the close report.
        Events::OnClosedEvent.Raise(ad->AdData());
        // The status is ShowOk with or without a reward; whether it was earned travels only in the
        // `earned` argument.
        CloseAndReload(*m, *ad, AdShowStatus::ShowOk);
    }

    static void Apply(M& m, U& ad, const Report& report) {
        // The kinds handled in this switch mean the same for all formats and leave at once. Those
        // that end a show or concern the reward fall through to the part below.
        switch (report.kind) {
            case Kind::Loaded: Loaded(m, ad, report.timeAdNetworkLoad); return;
            case Kind::LoadFailed: LoadFailed(m, ad, report.timeAdNetworkLoad, report.errMessage); return;
            case Kind::Paid: Events::OnPaidEvent.Raise(ad.AdData(), report.adPaid); return;
            case Kind::Impression: return;
            case Kind::Clicked: Events::OnClickedEvent.Raise(ad.AdData()); return;
            case Kind::Opened: Events::OnDisplayedEvent.Raise(ad.AdData()); return;
            default: break;
        }
        // Banners have no show request to complete, so a close only raises the event and the other
        // remaining kinds do nothing.
        if constexpr (kIsBanner<U>) {
            if (report.kind == Kind::Closed) Events::OnClosedEvent.Raise(ad.AdData());  // the view collapsed
        } else {
            // Accepted without a look at the status, ahead of the Showing test. ShowNow clears the
            // flag at the start of each show, so an old reward is not carried into the next one.
            if (report.kind == Kind::Reward) {
                if constexpr (kIsRewarded<U>) ad.IsCanClaimReward = true;
                return;
            }
            // A close or failure for a unit that is not showing would end a request twice.
            if (ad.Status != AdStatus::Showing) return;
            if (report.kind == Kind::ShowFailed) {
                Events::OnDisplayFailedEvent.Raise(ad.AdData(), report.errMessage);
                // A failed display completes the request right away, also for rewarded ads,
                // without the wait for a late reward.
                CloseAndReload(m, ad, AdShowStatus::ShowFailed);
            } else if constexpr (kIsRewarded<U>) {
                if (!ad.IsWaitingRewardAfterClose) m.StartRoutine(CoWaitToRewardEarned(&m, &ad, m.Generation()));
            } else {
                Events::OnClosedEvent.Raise(ad.AdData());
                CloseAndReload(m, ad, AdShowStatus::ShowOk);
            }
        }
    }
};

// --- Entry points --------------------------------------------------------------------------------

void NetworkManagerLifeCycle::Apply(M& m, AbstractOpenAd& ad, const Report& report) {
    // The overload picks the steps from the unit's abstract class, so the rest of the program
    // needs only the declarations in the header and not the template.
    Steps<AbstractOpenAd>::Apply(m, ad, report);
}
void NetworkManagerLifeCycle::Apply(M& m, AbstractInterstitial& ad, const Report& report) {
    Steps<AbstractInterstitial>::Apply(m, ad, report);
}
void NetworkManagerLifeCycle::Apply(M& m, AbstractRewarded& ad, const Report& report) {
    Steps<AbstractRewarded>::Apply(m, ad, report);
}
void NetworkManagerLifeCycle::Apply(M& m, AbstractBanner& ad, const Report& report) {
    Steps<AbstractBanner>::Apply(m, ad, report);
}
void NetworkManagerLifeCycle::LoadBanner(M& m, AbstractBanner& ad) { Steps<AbstractBanner>::Load(m, ad); }

float AbstractNetworkManager::GetReloadTimeInterval(std::int32_t retryAttempt, std::int32_t maxRetryAttempts) {
    // The delay doubles with each attempt up to the cap: with a maximum of 5, attempts 1, 2 and 3
    // wait 2, 4 and 8 seconds, and attempts from 5 on wait 32. The maximum limits the delay, not
    // the number of retries.
    return static_cast<float>(std::pow(2.0, static_cast<double>(std::min(maxRetryAttempts, retryAttempt))));
}

void AbstractNetworkManager::LoadOpenAd(std::string_view adName) {
    NetworkManagerLifeCycle::Steps<AbstractOpenAd>::LoadNamed(*this, GetOpenAdByName(adName), "LoadOpenAd", adName);
}
void AbstractNetworkManager::LoadOpenAd(AbstractOpenAd* ad) {
    // A null unit is skipped without a log line, unlike the name form, which reports an unknown
    // name in debug mode.
    if (ad != nullptr) NetworkManagerLifeCycle::Steps<AbstractOpenAd>::Load(*this, *ad);
}
void AbstractNetworkManager::LoadBanner(std::string_view adName) { LoadBannerMRec(adName, false); }
void AbstractNetworkManager::LoadMRec(std::string_view adName) { LoadBannerMRec(adName, true); }
void AbstractNetworkManager::LoadBannerMRec(std::string_view adName, bool isMrec) {
    // Banners and medium rectangles share one unit class, so only the list searched for the name
    // differs.
    NetworkManagerLifeCycle::Steps<AbstractBanner>::LoadNamed(*this, isMrec ? GetMRecByName(adName) : GetBannerByName(adName), "LoadBanner", adName);
}
void AbstractNetworkManager::LoadBanner(AbstractBanner* ad) {
    if (ad != nullptr) NetworkManagerLifeCycle::Steps<AbstractBanner>::Load(*this, *ad);
}
void AbstractNetworkManager::LoadInterstitial(std::string_view adName) {
    NetworkManagerLifeCycle::Steps<AbstractInterstitial>::LoadNamed(*this, GetInterstitialByName(adName), "LoadInterstitial", adName);
}
void AbstractNetworkManager::LoadInterstitial(AbstractInterstitial* ad) {
    if (ad != nullptr) NetworkManagerLifeCycle::Steps<AbstractInterstitial>::Load(*this, *ad);
}
void AbstractNetworkManager::LoadRewarded(std::string_view adName) {
    NetworkManagerLifeCycle::Steps<AbstractRewarded>::LoadNamed(*this, GetRewardedByName(adName), "LoadReward", adName);
}
void AbstractNetworkManager::LoadRewarded(AbstractRewarded* ad) {
    if (ad != nullptr) NetworkManagerLifeCycle::Steps<AbstractRewarded>::Load(*this, *ad);
}

// Each format has a routine of its own, so a slow unit holds up only the units of its own format.
// The routine works on this manager by plain pointer, which must therefore outlive it.
platform::Routine AbstractNetworkManager::PreloadOpenAd() { return NetworkManagerLifeCycle::Steps<AbstractOpenAd>::Preload(this); }
platform::Routine AbstractNetworkManager::PreloadBannerMRecs() { return NetworkManagerLifeCycle::Steps<AbstractBanner>::Preload(this); }
platform::Routine AbstractNetworkManager::PreloadInterstitial() {
    return NetworkManagerLifeCycle::Steps<AbstractInterstitial>::Preload(this);
}
platform::Routine AbstractNetworkManager::PreloadRewarded() { return NetworkManagerLifeCycle::Steps<AbstractRewarded>::Preload(this); }

// The show requests run at the next drain, also when made on the main thread.
void AbstractNetworkManager::ShowInterstitial(std::string placement, std::string adName, float timeWaitToLoading,
                                              float timeDelayShow, ShowDone onAdShowDone) {
    // The request runs later, so the texts and the completion are captured by value. The lambda is
    // mutable because it moves them on into Request, which makes it good for a single run.
    MainThreadExecutor::Execute(self_, [this, placement = std::move(placement), adName = std::move(adName),
                                        timeWaitToLoading, timeDelayShow, done = std::move(onAdShowDone)]() mutable {
        NetworkManagerLifeCycle::Steps<AbstractInterstitial>::Request(*this, std::move(placement), std::move(adName),
                                                                      timeWaitToLoading, timeDelayShow, std::move(done));
    });
}
void AbstractNetworkManager::ShowRewarded(std::string placement, std::string adName, float timeWaitToLoading,
                                          RewardedShowDone onAdShowDone) {
    MainThreadExecutor::Execute(self_, [this, placement = std::move(placement), adName = std::move(adName),
                                        timeWaitToLoading, done = std::move(onAdShowDone)]() mutable {
        // Rewarded ads take no show delay, hence the 0; the same holds for open ads.
        NetworkManagerLifeCycle::Steps<AbstractRewarded>::Request(*this, std::move(placement), std::move(adName),
                                                                  timeWaitToLoading, 0, std::move(done));
    });
}
void AbstractNetworkManager::ShowOpenAd(std::string placement, std::string adName, float timeWaitToLoading,
                                        ShowDone onAdShowDone) {
    MainThreadExecutor::Execute(self_, [this, placement = std::move(placement), adName = std::move(adName),
                                        timeWaitToLoading, done = std::move(onAdShowDone)]() mutable {
        NetworkManagerLifeCycle::Steps<AbstractOpenAd>::Request(*this, std::move(placement), std::move(adName),
                                                                timeWaitToLoading, 0, std::move(done));
    });
}
