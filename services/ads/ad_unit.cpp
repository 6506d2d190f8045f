/*
 * Supplies the clock arithmetic that ad units share: how long ago a load was requested, and
 * whether an unanswered load has run past its limit.
 */
#include "services/ads/ad_unit.h"

#include "platform/time.h"

float AdUnit::Now() { return platform::Time::RealtimeSinceStartup(); }

float AdUnit::GetLoadedDuration(float fallback) const {
    if (!IsTimeSet(RequestTime)) return fallback;
    float elapsed = Now() - RequestTime;
    return elapsed > 0 ? elapsed : fallback;
}

Vexlo::Data::AdData AdUnit::AdData() const {
    Vexlo::Data::AdData data;
    data.Placement = Placement;
    data.AdUnitId = Config.AdUnitId();
    data.AdType = Config.Type;
    data.AdSourceName = AdSourceName;
    return data;
}

// At the default limit of 120 s, a load aged exactly 120 s keeps running; one aged 121 s is
// written off.
bool AdUnit::WriteOffTimedOutLoad(Vexlo::Data::AdStatus& status) const {
    if (status != Vexlo::Data::AdStatus::Loading) return false;
    // An unset request time while loading counts as long past: the load is written off.
    if (Now() - RequestTime <= TimeOutLoadSec()) return false;
    status = Vexlo::Data::AdStatus::NotLoaded;
    return true;
}
