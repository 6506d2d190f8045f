#pragma once
// AbstractRewarded: the kit's record of one rewarded unit; loaded ads stay displayable for
// 3600 s. Its completion action also takes whether the reward was earned. The adapter derives
// its rewarded ad from it (IsReadyToShow, DestroyAd); make it with AdUnit::Create, whose
// creation step runs Reset (and so DestroyAd) once.
//
// IsCanClaimReward is set by the adapter when the mediation service reports the reward, which
// may happen on the service's thread while the main thread polls it: hence atomic.

#include <atomic>
#include <functional>

#include "services/ads/full_screen_ad_unit.h"

class AbstractRewarded
    : public FullScreenAdUnit<std::function<void(Vexlo::Data::AdShowStatus, bool isRewardEarned)>> {
public:
    std::atomic<bool> IsCanClaimReward{false};  // the reward of the running show was reported
    bool IsWaitingRewardAfterClose = false;     // the close was reported; the reward is awaited

    float TimeExpiredSec() const override { return 3600; }
    float TimeOutLoadSec() const override { return 120; }

    // The full-screen reset, and also the reward flag and the source name cleared.
    void Reset() override {
        IsCanClaimReward = false;
        IsWaitingRewardAfterClose = false;
        AdSourceName.clear();
        FullScreenAdUnit::Reset();
    }

protected:
    explicit AbstractRewarded(Vexlo::Data::AdUnitConfig config) : FullScreenAdUnit(std::move(config)) {}
    void OnCreated() override { Reset(); }
};
