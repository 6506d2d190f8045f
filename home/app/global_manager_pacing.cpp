// GlobalManager: interstitial pacing, the ad-event times it reads, the rewarded-ad toast, and the
// device answers (frame rate, low configuration).
#include <cmath>
#include <utility>

#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "cards/catalogue/e_card_rarity.h"
#include "cards/progress/res_data.h"
#include "framework/dialog/dialog_manager.h"
#include "home/app/ads_break_dialog.h"
#include "home/app/global_manager.h"
#include "home/hud/gold_ui.h"
#include "home/app/interstitial_pacing.h"
#include "platform/log.h"
#include "platform/services/device_info.h"
#include "platform/time.h"
#include "services/ads/ads_manager_callbacks.h"
#include "services/data/data_sdk_manager.h"
#include "services/remote/remote_config_manager.h"
#include "services/utils/sdk_logger.h"

namespace {

using Vexlo::Data::AdShowStatus;

constexpr int64_t kLowConfigMb = 2800;

// Collects the remote settings, the player's progress and the ad times into one value, so that
// InterstitialPacing::Decide gets them all from a single moment.
InterstitialPacing::Inputs ReadPacingInputs(float lastInterstitial, float lastRewarded) {
    InterstitialPacing::Inputs in;
    in.strategy = RemoteConfigManager::GetLong("app_inter_strategy", 0);
    in.packStartShowInter = RemoteConfigManager::GetLong("app_pack_start_show_inter", 7);
    in.levelStartShow = RemoteConfigManager::GetLong("app_inter_s0_level_start_show", -1);
    in.remoteInterval = RemoteConfigManager::GetDouble("ad_inters_time_interval");
    in.packsBought = ResData::NumPackCardBuySuccess();
    in.isStartShowInter = ResData::IsStartShowInter();
    // With no progress store or no catalogue the common row counts as incomplete, and pacing can
    // still be decided.
    const DataManager* data = DataManager::Find();
    in.commonRowComplete = data && data->cardData &&
                           data->cardData->CheckBuyAllCardECardRarity(static_cast<int32_t>(ECardRarity::Common));
    in.interstitialsShown = DataSdkManager::UserData::AdInterstitial();
    in.rewardedShown = DataSdkManager::UserData::AdReward();
    in.boughtIap = ResData::IsBoughtIap();
    // Same clock as the two ad times below, real seconds since start-up, so they can be subtracted
    // from each other.
    in.now = platform::Time::RealtimeSinceStartup();
    in.lastInterstitial = lastInterstitial;
    in.lastRewarded = lastRewarded;
    return in;
}

}  // namespace

void GlobalManager::SubscribeAdEvents() {
    // Far in the past, so the first ad of a run is not held back by an ad that never ran: 10 s
    // after start, the last one seems 100009 s old.
    _lastIntersDisplayedTime = -99999.0f;
    _lastRewardDisplayedTime = -99999.0f;
    // The handlers hold a checked reference instead of this, so an event that arrives after the
    // manager is gone does nothing.
    platform::Ref<GlobalManager> self(this);
    intersDisplayedToken_ = AdsManagerCallbacks::Interstitial::OnDisplayedEvent.Subscribe(
        [self](const Vexlo::Data::AdData&) {
            if (self) self->OnIntersAdDisplayedEvent();
        });
    rewardCompletedToken_ = AdsManagerCallbacks::Rewarded::OnDisplayCompletedEvent.Subscribe(
        [self](const Vexlo::Data::AdData&, AdShowStatus status, bool earned) {
            if (self) self->OnRewardDisplayCompletedEvent(status, earned);
        });
}

void GlobalManager::UnsubscribeAdEvents() {
    if (intersDisplayedToken_ != 0) AdsManagerCallbacks::Interstitial::OnDisplayedEvent.Unsubscribe(intersDisplayedToken_);
    if (rewardCompletedToken_ != 0) AdsManagerCallbacks::Rewarded::OnDisplayCompletedEvent.Unsubscribe(rewardCompletedToken_);
    // Back to 0, the mark for not subscribed, so a second call does nothing.
    intersDisplayedToken_ = rewardCompletedToken_ = 0;
}

void GlobalManager::OnIntersAdDisplayedEvent() { _lastIntersDisplayedTime = platform::Time::RealtimeSinceStartup(); }

void GlobalManager::OnRewardDisplayCompletedEvent(AdShowStatus status, bool isRewardEarned) {
    // Only a rewarded ad watched to its reward moves the time; one closed early leaves the
    // interval as it was.
    if (status == AdShowStatus::ShowOk && isRewardEarned) {
        _lastRewardDisplayedTime = platform::Time::RealtimeSinceStartup();
    }
}

void GlobalManager::ShowInterstitial(const std::string& placement, std::function<void()> onDone) {
    // Wraps a possibly empty callback so every path below can call done() without a check. Each
    // path runs it once: at once when no ad is asked for, otherwise from the facade's answer.
    auto done = [onDone = std::move(onDone)] {
        if (onDone) onDone();
    };
    GlobalManager* manager = Instance();
    if (!manager) return done();
    const InterstitialPacing::Decision decision =
        InterstitialPacing::Decide(ReadPacingInputs(manager->_lastIntersDisplayedTime, manager->_lastRewardDisplayedTime));
    // Saved before the show decision is looked at, so the latch is kept even when this request is
    // skipped.
    if (decision.latchStartShowInter) ResData::SetIsStartShowInter(true);
    if (!decision.show) {
        if (DataSdkManager::IaaSettings::IsDebugLogEnabled()) SdkLogger::Log(decision.skipLine);
        return done();
    }
    if (!manager->ads) return done();
    manager->ads->ShowInterstitial(
        placement,
        [] {
            // Runs only once the facade is about to show an ad, kAdBreakDelay seconds ahead of it,
            // so a request that finds no ad does not flash the card.
            if (Tolm::DialogManager::Instance()) Tolm::DialogManager::Show<AdsBreakDialog>();
        },
        kAdBreakDelay,
        [done = std::move(done)](AdShowStatus status) {
            // Looked up again because the answer comes later, when the dialog manager may have
            // gone.
            if (Tolm::DialogManager* dialogs = Tolm::DialogManager::Instance()) {
                for (const auto& entry : dialogs->Dialogs) {
                    // The list holds dialogs of all kinds, so the cast picks out the card. The
                    // loop stops after Hide, which may change the list being walked.
                    if (auto* adBreak = dynamic_cast<AdsBreakDialog*>(entry.Get())) {
                        adBreak->Hide();
                        break;
                    }
                }
                // Gold is paid only for an ad that was shown; a failed one still hides the card
                // and reaches done().
                if (status == AdShowStatus::ShowOk) {
                    Tolm::DialogManager::Show<GoldUI>()->AddGold(kInterstitialGold, 0.2f, {}, true);
                }
            }
            // Last, so the caller carries on with the card hidden and the gold already added.
            done();
        });
}

std::string GlobalManager::RewardAdNotice(AdShowStatus status) {
    switch (status) {
        case AdShowStatus::NoInternet:
            return "You're offline! Connect to the internet to receive your reward.";
        // ShowOk reaches this notice when the ad was displayed but its reward was not earned,
        // hence the request to watch to the end.
        case AdShowStatus::ShowOk:
            return "Please watch the entire video to receive your reward.";
        default:
            return "No ads at the moment. Please wait a few seconds and try again!";
    }
}

void GlobalManager::ShowNotiRewardAd(AdShowStatus status) {
    // Without a dialog manager there is nowhere to show a toast, so the text goes to the log.
    if (!Tolm::DialogManager::Instance()) {
        platform::Log::Info("GlobalManager: " + RewardAdNotice(status));
        return;
    }
    Tolm::DialogManager::ShowNotification(RewardAdNotice(status), 2.0f, -100.0f, 150.0f);
}

int GlobalManager::TargetFPS(double refreshRateHz) {
    const double rounded = std::nearbyint(refreshRateHz);  // the default rounding: halves to even
    // 89.5 rounds to 90 and gives 90; 119.4 rounds to 119 and also gives 90; 119.5 rounds to 120
    // and falls back to 60, as does a 120 Hz display.
    return rounded >= 90 && rounded <= 119 ? 90 : 60;
}

bool GlobalManager::IsLowConfig() {
    // The empty optional means not measured yet, so a cached false is not measured again. Exactly
    // 2800 MB does not count as low.
    if (!_isLowConfig) _isLowConfig = platform::DeviceInfo::SystemMemoryMb() < kLowConfigMb;
    return *_isLowConfig;
}
