#pragma once
// FullScreenAdUnit<ShowDone>: the shared state of the full-screen formats (open ad, interstitial,
// rewarded): load and show status, expiry and showing times, the caller's completion of the
// running show and the wait-to-show mark. `ShowDone` is the format's completion action.
//
// A loaded ad counts as ready only until its expiry time (TimeExpiredSec after the load report);
// adapters test IsBeforeExpiry in their IsReadyToShow. An expired unit keeps the status Loaded
// (IsExpired tells it apart) until the manager resets it.

#include <functional>

#include "services/ads/ad_unit.h"

template <class ShowDone>
class FullScreenAdUnit : public AdUnit {
public:
    Vexlo::Data::AdStatus Status = Vexlo::Data::AdStatus::NotLoaded;
    float ExpiredTime = kTimeUnset;  // after this a loaded ad no longer counts as ready
    float ShowingTime = kTimeUnset;  // when the current show started
    ShowDone OnAdShowDone;           // the caller's completion of the running show
    bool IsWaitingLoadToShow = false;  // a show request waits for this unit to load

    // Seconds a loaded ad stays displayable.
    virtual float TimeExpiredSec() const = 0;

    // Status NotLoaded, the three times unset, the completion cleared, then DestroyAd.
    // Placement, the retry count and a pending retry stay.
    virtual void Reset() {
        Status = Vexlo::Data::AdStatus::NotLoaded;
        RequestTime = kTimeUnset;
        ExpiredTime = kTimeUnset;
        ShowingTime = kTimeUnset;
        OnAdShowDone = nullptr;
        DestroyAd();
    }
    // When Loading for more than TimeOutLoadSec: NotLoaded and true; else false, no change.
    bool UpdateStatusLoading() { return WriteOffTimedOutLoad(Status); }
    // ExpiredTime = now + TimeExpiredSec.
    void SetExpiredTime() { ExpiredTime = Now() + TimeExpiredSec(); }
    // Now is before the expiry time (false while it is unset).
    bool IsBeforeExpiry() const { return IsTimeSet(ExpiredTime) && Now() < ExpiredTime; }
    // Loaded, but its expiry time has passed: no longer displayable, nor loadable as it stands.
    bool IsExpired() const { return Status == Vexlo::Data::AdStatus::Loaded && !IsBeforeExpiry(); }

protected:
    using AdUnit::AdUnit;
};
