#pragma once
// SdkEventUtils: an analytics event as one readable line, for the kit's debug log only.
//
//   SdkEventUtils::ConvertEventToString("ad_banner_load", {{"ad_unit_name", "u1"}, {"duration", 3}})
//     == R"(ad_banner_load {"ad_unit_name": "u1", "duration": 3})"

#include <string>
#include <string_view>

#include "services/analytics/sdk_param_value.h"

class SdkEventUtils {
public:
    // The event name; with parameters, followed by " {", the map text and "}".
    static std::string ConvertEventToString(std::string_view eventName, const SdkParams& paramValues);
    // The entries in map order joined by ", ": "key": value, numbers bare, everything else
    // (an absent value as "") between double quotes.
    static std::string ConvertDicParamsToString(const SdkParams& paramValues);
};
