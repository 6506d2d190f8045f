#pragma once
// AdUnitConfig: one ad unit as the kit's settings list it. Owned by the settings; each ad unit
// keeps a reference to its record and never changes it. Names are compared exactly
// (case-sensitive) by every lookup.

#include <cstdint>
#include <string>

#include "services/data/ad_enums.h"

namespace Vexlo::Data {

struct AdUnitConfig {
    std::string Name;
    std::string AdUnitIdAndroid;         // the mediation service's unit id; the one this build uses
    std::string AdUnitIdiOS;             // kept from the settings; read by nothing here
    AdUnitType Type = AdUnitType::OpenAd;
    AdUnitSize Size = AdUnitSize::None;  // MREC units are medium rectangles, all others banners
    bool IsPreload = false;
    bool IsReloadAfterShow = false;
    bool IsReloadIfFail = false;
    std::int32_t MaxRetryAttempts = 0;   // caps the back-off exponent, not the attempts
    AdUnitPosition Position = AdUnitPosition::Top;
    float X = 0;
    float Y = 0;
    bool IsCollapsible = false;
    std::int32_t TimeRefresh = 0;        // passed through; read by nothing here
    bool IsSupportNotch = false;
    bool IsAutoOptimizePos = true;       // the only field whose default is true

    // The unit id the mediation service knows this unit by.
    const std::string& AdUnitId() const { return AdUnitIdAndroid; }
    // A new record with every field of this one.
    AdUnitConfig Clone() const { return *this; }

    bool operator==(const AdUnitConfig&) const = default;
};

} // namespace Vexlo::Data
