// AdsManager: the interstitial gate and requests, rewarded ads with the interstitial backup, the
// ad-break controls and the remove-ads state.

#include "platform/invariant.h"
#include "platform/time.h"
#include "services/ads/ads_manager.h"
#include "services/data/data_sdk_manager.h"
#include "services/data/sdk_debug_switch.h"
#include "services/remote/remote_config_manager.h"
#include "services/utils/sdk_logger.h"
#include "services/widgets/ad_break.h"

using Vexlo::Data::AdShowStatus;

namespace {

// Decides whether an interstitial may be shown, and passes interstitial and rewarded requests to
// the adapter of their format. A gated request first weighs remote-config limits against the
// facade's pacing times and the stored user counters, then goes to the adapter, after which the
// step counter is reset. Rewarded requests wrap the caller's callback, so that a failure can
// continue as an ungated interstitial before the caller hears the outcome. The ad-break controls
// act on the wired widget, and the remove-ads update uses them together with the banner hiding.
AbstractNetworkManager* Inters() {
    AdsManager* self = AdsManager::Instance();
    return self ? self->IntersNetwork() : nullptr;
}
// Rewarded ads have their own adapter setting, so a backup interstitial, which goes through
// Inters(), may run on a different network from the rewarded ad it replaces.
AbstractNetworkManager* Rewards() {
    AdsManager* self = AdsManager::Instance();
    return self ? self->RewardNetwork() : nullptr;
}

}  // namespace

// Reaches the facade's pacing times for the gate (kept private to the class otherwise).
struct AdsManagerAccess {
    static float LastInters(const AdsManager& m) { return m._lastIntersDisplayedTime; }
    static float LastReward(const AdsManager& m) { return m._lastRewardDisplayedTime; }
    static AdBreak* Break(const AdsManager& m) { return m._adBreak.Get(); }
};

void AdsManager::LoadInterstitial(std::string_view adName) {
    if (AbstractNetworkManager* network = Inters()) network->LoadInterstitial(adName);
}

AbstractInterstitial* AdsManager::GetInterstitialByName(std::string_view adName) {
    AbstractNetworkManager* network = Inters();
    return network ? network->GetInterstitialByName(adName) : nullptr;
}

// Goes on after a failing rule, so checkList names every reason at once; on a pass it is empty. It
// changes no counter or pacing time, so it can also be called just to ask.
bool AdsManager::IsCanShowInterstitial(const std::string& placement, std::string& checkList) {
    checkList.clear();
    AdsManager* self = Instance();
    // Returns before the rules are read. ShowInterstitial relies on this check and uses the
    // network afterwards without testing it again.
    if (self == nullptr || self->IntersNetwork() == nullptr) {
        checkList = "[NoMediation]";
        return false;
    }
    using platform::Invariant;
    // The key ends in the placement name, so "shop" reads "ad_inter_active_shop". The default of
    // true lets a placement without a remote entry through.
    bool active = RemoteConfigManager::GetBoolean("ad_inter_active_" + placement, true);
    auto reduceReward = static_cast<float>(RemoteConfigManager::GetLong("ad_inters_time_reduce_reward"));
    auto interval = static_cast<float>(RemoteConfigManager::GetLong("ad_inters_time_interval"));
    auto playToShow = static_cast<float>(RemoteConfigManager::GetLong("ad_inters_time_play_to_show"));
    auto firstOpenToShow = static_cast<float>(RemoteConfigManager::GetLong("ad_inters_time_first_open_to_show"));
    // With the default of 0, the step and level rules pass for any counter or level that is not
    // negative.
    auto step = static_cast<std::int32_t>(RemoteConfigManager::GetLong("ad_inters_step", 0));
    auto level = static_cast<std::int32_t>(RemoteConfigManager::GetLong("ad_inters_player_level_to_show", 0));

    // The clock is read once, so all time rules judge the same moment.
    const float now = platform::Time::RealtimeSinceStartup();
    bool pass = true;
    auto fail = [&](const std::string& tag) {
        pass = false;
        checkList += tag;
    };
    if (!active) fail("[Active: False] ");
    // The stored time starts at -99999, so before the first rewarded ad the elapsed time is huge
    // and an ordinary limit passes.
    float sinceReward = now - AdsManagerAccess::LastReward(*self);
    if (sinceReward < reduceReward) fail(Invariant::Format("[Reward: {0}] ", sinceReward));
    float sinceInters = now - AdsManagerAccess::LastInters(*self);
    // Reaching the limit exactly is enough. With an interval of 30 and the last interstitial at
    // 100, a request at 120 fails with 20, and one at 130 passes.
    if (sinceInters < interval) fail(Invariant::Format("[Interval: {0}] ", sinceInters));
    // On a first open the stricter limit counts: 30 to play and 60 for a first open give 60, and
    // later opens use 30.
    float playThreshold = DataSdkManager::IsFirstOpen() ? std::max(playToShow, firstOpenToShow) : playToShow;
    if (now < playThreshold) fail(Invariant::Format("[TimePlay: {0}] ", now));
    int counter = DataSdkManager::UserData::StepInterstitial();
    if (counter < step) fail(Invariant::Format("[Step: {0}] ", counter));
    int playerLevel = DataSdkManager::UserData::PlayerLevel();
    if (playerLevel < level) fail(Invariant::Format("[PlayerLevel: {0} <  {1}] ", playerLevel, level));
    return pass;
}

void AdsManager::ShowInterstitial(const std::string& placement, const std::string& adName, float timeWaitToLoading,
                                  std::function<void()> onAdStartCallShow, float delayAfterStartCallShow,
                                  ShowDone onAdShowDone) {
    std::string checkList;
    if (!IsCanShowInterstitial(placement, checkList)) {
        if (SdkDebugOn(SdkDebugSwitch::Ads)) {
            SdkLogger::Log("AdsManager:ShowInterstitial: Not eligible to show interstitial: " + checkList);
        }
        if (onAdShowDone) onAdShowDone(AdShowStatus::NotPassRequire);
        return;
    }
    AbstractNetworkManager* network = Inters();
    // Read before the start action runs, so the choice to call it and the choice of delay rest on
    // the same answer.
    bool ready = network->IsInterstitialReadyToShow(adName);
    // With no ad ready and no wait allowed, the start action is skipped, but the request still
    // goes to the adapter, which reports the outcome.
    if (timeWaitToLoading > 0 || ready) {
        if (onAdStartCallShow) onAdStartCallShow();
        // The delay is kept only for an ad that is already ready. With a wait of 5, a delay of 1
        // and no ad ready, the start action runs and the adapter gets a delay of 0.
        if (!ready) delayAfterStartCallShow = 0;
    }
    network->ShowInterstitial(placement, adName, timeWaitToLoading, delayAfterStartCallShow, std::move(onAdShowDone));
    // Runs as soon as the request is handed over, without looking at its outcome. With a step
    // limit of 3, a counter of 3 passes the gate and returns to 0, so three more steps are needed
    // before the next pass.
    if (DataSdkManager::UserData::StepInterstitial() >= RemoteConfigManager::GetLong("ad_inters_step", 0)) {
        DataSdkManager::UserData::SetStepInterstitial(0);
    }
}

// Uses an empty name and no wait, so the start action runs only if an ad is ready at the time of
// the call.
void AdsManager::ShowInterstitial(const std::string& placement, std::function<void()> onAdStartCallShow,
                                  float delayAfterStartCallShow, ShowDone onAdShowDone) {
    ShowInterstitial(placement, std::string(), 0, std::move(onAdStartCallShow), delayAfterStartCallShow,
                     std::move(onAdShowDone));
}

void AdsManager::ShowInterstitial(const std::string& placement, float timeWaitToLoading,
                                  std::function<void()> onAdStartCallShow, float delayAfterStartCallShow,
                                  ShowDone onAdShowDone) {
    ShowInterstitial(placement, std::string(), timeWaitToLoading, std::move(onAdStartCallShow),
                     delayAfterStartCallShow, std::move(onAdShowDone));
}

// Skips the gate and leaves the step counter as it is. It also serves as the backup for
// ShowRewarded.
void AdsManager::ShowInterstitialImmediately(const std::string& placement, const std::string& adName,
                                             ShowDone onAdShowDone) {
    AbstractNetworkManager* network = Inters();
    if (network == nullptr) {
        if (onAdShowDone) onAdShowDone(AdShowStatus::NoMediation);
        return;
    }
    network->ShowInterstitial(placement, adName, 0, 0, std::move(onAdShowDone));
}

void AdsManager::IncreaseStepInterstitial(int numStep) {
    DataSdkManager::UserData::SetStepInterstitial(DataSdkManager::UserData::StepInterstitial() + numStep);
}

void AdsManager::LoadRewarded(std::string_view adName) {
    if (AbstractNetworkManager* network = Rewards()) network->LoadRewarded(adName);
}

AbstractRewarded* AdsManager::GetRewardedByName(std::string_view adName) {
    AbstractNetworkManager* network = Rewards();
    return network ? network->GetRewardedByName(adName) : nullptr;
}

void AdsManager::ShowRewarded(const std::string& placement, const std::string& adName, float timeWaitToLoading,
                              RewardedShowDone onAdShowDone, bool isUseInterBackup) {
    AbstractNetworkManager* network = Rewards();
    if (network == nullptr) {
        if (onAdShowDone) onAdShowDone(AdShowStatus::NoMediation, false);
        return;
    }
    // The placement is copied into the callback because the adapter may call it after the caller's
    // string is gone. The lambda is mutable so that it can move the caller's callback on to the
    // backup.
    network->ShowRewarded(placement, adName, timeWaitToLoading,
                          [placement, isUseInterBackup, done = std::move(onAdShowDone)](AdShowStatus status,
                                                                                       bool earned) mutable {
                              // A busy unit has an ad on screen (or on its way): no backup over it.
                              if (status != AdShowStatus::ShowOk && status != AdShowStatus::AdBusyShowing &&
                                  isUseInterBackup) {
                                  // The backup interstitial's success counts as the reward.
                                  ShowInterstitialImmediately(placement, std::string(),
                                                              [done = std::move(done)](AdShowStatus backup) {
                                                                  // The backup's status replaces the rewarded one: a
                                                                  // failed rewarded ad followed by a shown
                                                                  // interstitial reaches the caller as ShowOk with
                                                                  // true, and a failed backup as its own status with
                                                                  // false.
                                                                  if (done) done(backup, backup == AdShowStatus::ShowOk);
                                                              });
                                  // The callback has been moved into the backup request, so it
                                  // must not be used below; returning here keeps the caller to one
                                  // outcome.
                                  return;
                              }
                              // Reached on success, for a busy unit, or with the backup off. A
                              // rewarded ad that was shown but not earned arrives here as ShowOk
                              // with false and does not trigger the backup.
                              if (done) done(status, earned);
                          });
}

void AdsManager::ShowRewarded(const std::string& placement, RewardedShowDone onAdShowDone, bool isUseInterBackup) {
    ShowRewarded(placement, std::string(), 0, std::move(onAdShowDone), isUseInterBackup);
}
void AdsManager::ShowRewarded(const std::string& placement, const std::string& adName, RewardedShowDone onAdShowDone,
                              bool isUseInterBackup) {
    ShowRewarded(placement, adName, 0, std::move(onAdShowDone), isUseInterBackup);
}
void AdsManager::ShowRewarded(const std::string& placement, float timeWaitToLoading, RewardedShowDone onAdShowDone,
                              bool isUseInterBackup) {
    ShowRewarded(placement, std::string(), timeWaitToLoading, std::move(onAdShowDone), isUseInterBackup);
}

void AdsManager::AdBreakStart() {
    AdsManager* self = Instance();
    // Starting and stopping the ad break require an interstitial network, while pausing and
    // resuming need only the widget.
    if (self == nullptr || self->IntersNetwork() == nullptr) return;
    if (AdBreak* adBreak = AdsManagerAccess::Break(*self)) adBreak->StartAutoAd();
}
void AdsManager::AdBreakStop() {
    AdsManager* self = Instance();
    if (self == nullptr || self->IntersNetwork() == nullptr) return;
    if (AdBreak* adBreak = AdsManagerAccess::Break(*self)) adBreak->StopAutoAd();
}
void AdsManager::AdBreakPause() {
    AdsManager* self = Instance();
    // Only sets a flag on the widget; StopAutoAd is not called, so AdBreakResume just clears the
    // flag again.
    if (AdBreak* adBreak = self ? AdsManagerAccess::Break(*self) : nullptr) adBreak->IsPaused = true;
}
void AdsManager::AdBreakResume() {
    AdsManager* self = Instance();
    if (AdBreak* adBreak = self ? AdsManagerAccess::Break(*self) : nullptr) adBreak->IsPaused = false;
}

// The two removal flags are independent, so each is checked on its own. This only switches things
// off: a flag that has been cleared starts nothing again here.
void AdsManager::UpdateAdRemoveStatus() {
    if (DataSdkManager::IsRemoveInters()) AdBreakStop();
    if (DataSdkManager::IsRemoveBanner()) HideAllBannerMrec();
}
