#pragma once
// AdUnit: what every ad unit of the kit has in common: its settings record (fixed for its
// life), the start of its running load request, the placement of its last show request, the
// failed loads in a row, the pending retry and the network that filled its current ad.
//
// The format classes (AbstractBanner, AbstractInterstitial, AbstractOpenAd, AbstractRewarded,
// AbstractNativeAd) derive from it; the mediation adapter derives one concrete class per format
// and answers IsReadyToShow and DestroyAd. The network manager drives every state change, on the
// main thread.
//
// Make units with Create, never with a bare constructor: a unit's creation step (the first
// DestroyAd of a full-screen or native unit) calls the adapter's override, which C++ cannot
// reach from inside a base constructor.
//
//   std::unique_ptr<MaxInterstitial> unit = AdUnit::Create<MaxInterstitial>(config);
//
// Times are real seconds since start-up (the game's time scale does not slow them), as 32-bit
// floats; kTimeUnset (-99999) marks a time that is not set.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/routine.h"
#include "services/data/ad_data.h"
#include "services/data/ad_enums.h"
#include "services/data/ad_unit_config.h"
#include "services/data/data_sdk_manager.h"

class AdUnit {
public:
    static constexpr float kTimeUnset = DataSdkManager::MinRealtimeFromStart;

    // A new unit of type T, after its creation step has run.
    template <class T, class... Args>
    static std::unique_ptr<T> Create(Args&&... args) {
        static_assert(std::is_base_of_v<AdUnit, T>, "AdUnit::Create makes ad units only");
        auto unit = std::make_unique<T>(std::forward<Args>(args)...);
        static_cast<AdUnit&>(*unit).OnCreated();
        return unit;
    }

    virtual ~AdUnit() = default;
    AdUnit(const AdUnit&) = delete;
    AdUnit& operator=(const AdUnit&) = delete;

    // The settings record; never replaced.
    const Vexlo::Data::AdUnitConfig Config;
    float RequestTime = kTimeUnset;       // start of the running load request
    std::string Placement;                // placement tag of the last show request
    std::int32_t LoadedRetryAttempts = 0; // failed loads in a row since the last success
    platform::RoutineHandle CoTryReloadAd;  // the pending retry of a failed load (on the manager)
    std::string AdSourceName;             // network that filled the current ad (set by the adapter)

    // Seconds a load may stay unanswered before the next load request writes it off.
    virtual float TimeOutLoadSec() const { return 120; }
    // The only readiness test the manager uses; never inferred from the status.
    virtual bool IsReadyToShow() const = 0;
    // Releases whatever the mediation service holds for the unit; safe when nothing is held.
    virtual void DestroyAd() = 0;

    // now - RequestTime when RequestTime is set and that is positive, else `fallback`.
    float GetLoadedDuration(float fallback) const;
    // The unit form of AdData: last placement, unit id, type and source name.
    virtual Vexlo::Data::AdData AdData() const;

    // Real seconds since start-up.
    static float Now();
    static bool IsTimeSet(float time) { return time != kTimeUnset; }

protected:
    explicit AdUnit(Vexlo::Data::AdUnitConfig config) : Config(std::move(config)) {}

    // The creation step; run once by Create. Full-screen and native units release any ad.
    virtual void OnCreated() { DestroyAd(); }
    // Writes off a load that has been running for more than TimeOutLoadSec: `status` becomes
    // NotLoaded and the result is true; otherwise nothing changes.
    bool WriteOffTimedOutLoad(Vexlo::Data::AdStatus& status) const;
};
