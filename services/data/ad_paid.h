#pragma once
// AdPaid: one revenue report of the mediation service, passed through unchanged.

#include <string>

#include "services/data/ad_enums.h"

namespace Vexlo::Data {

struct AdPaid {
    std::string Precision;     // as the mediation service reports it
    double Revenue = 0;
    std::string CurrencyCode;
    AdNetwork AdPlatform = AdNetwork::None;
    std::string CountryCode;

    bool operator==(const AdPaid&) const = default;
};

} // namespace Vexlo::Data
