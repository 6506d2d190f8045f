#pragma once
// SdkParamValue and SdkParams: one analytics parameter value and a parameter map, as the kit's
// analytics facade and sinks take them.
//
// A value is absent, a text, a 32- or 64-bit integer, a 32- or 64-bit real, a boolean or an
// enumeration value (kept by its name, made with SdkEnumName). A map keeps insertion order (it
// is logged and sent in that order); an empty map means an event without parameters.
//
//   AnalyticsManager::LogEvent("pvp_win", SdkParams{{"level_id", 3}, {"duration", 41}});
//
// SdkParamText gives a value's invariant text: numbers in the kit's general number format,
// booleans as "True" / "False", an enumeration value as its name, an absent value as "".

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// An enumeration value, by the name its type gives it ("AppLovin").
struct SdkEnumName {
    std::string name;
    bool operator==(const SdkEnumName&) const = default;
};

using SdkParamValue =
    std::variant<std::monostate, std::string, std::int32_t, std::int64_t, float, double, bool, SdkEnumName>;
using SdkParams = std::vector<std::pair<std::string, SdkParamValue>>;

// The value's invariant text (see above).
std::string SdkParamText(const SdkParamValue& value);
// Whether the value is a 32- or 64-bit integer, or a 32- or 64-bit real.
bool SdkParamIsInteger(const SdkParamValue& value);
bool SdkParamIsReal(const SdkParamValue& value);
