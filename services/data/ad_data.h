#pragma once
// AdData: what every ad life-cycle event carries about the unit or the request.
//
// Two forms: from a unit (its last placement, empty until its first show request; its unit id,
// type and the network that filled its current ad) and request-only, built before any unit is
// looked up (the request's placement and format; no unit id or source). Banners and medium
// rectangles both give AdType Banner in the request-only form.

#include <optional>
#include <string>

#include "services/data/ad_enums.h"

namespace Vexlo::Data {

struct AdData {
    std::string Placement;
    std::optional<std::string> AdUnitId;      // absent in the request-only form
    AdUnitType AdType = AdUnitType::OpenAd;
    std::optional<std::string> AdSourceName;  // absent in the request-only form

    // The request-only form of a show request at `placement` for format `adType`.
    static AdData ForRequest(std::string placement, AdUnitType adType) {
        AdData data;
        data.Placement = std::move(placement);
        data.AdType = adType;
        return data;
    }

    bool operator==(const AdData&) const = default;
};

} // namespace Vexlo::Data
