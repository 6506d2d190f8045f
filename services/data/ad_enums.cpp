/*
 * Turns the ad enumerations into their names and back, with one constant name table for each
 * enumeration. ToString uses the numeric value as an index into the table; ParseEnum searches the
 * same table and casts the index it finds back to the enumeration, so a printed name parses to the
 * value it came from. A table must therefore keep the order of its enumeration in the header and
 * change together with it.
 */
#include "services/data/ad_enums.h"

#include <array>

namespace Vexlo::Data {
namespace {

// Names in value order; the index is the enumeration's value.
constexpr std::array<std::string_view, 7> kUnitTypes{
    "OpenAd", "Banner", "Interstitial", "Reward", "InterstitialReward", "Native", "NativeCustom"};
constexpr std::array<std::string_view, 6> kUnitSizes{
    "None", "Adaptive", "MREC", "Banner", "IABBanner", "Leaderboard"};
constexpr std::array<std::string_view, 10> kPositions{
    "Top", "Bottom", "TopLeft", "TopRight", "BottomLeft", "BottomRight",
    "Center", "LeftCenter", "RightCenter", "Custom"};
constexpr std::array<std::string_view, 4> kNetworks{"None", "Admob", "IronSource", "AppLovin"};
constexpr std::array<std::string_view, 6> kStatuses{
    "NotLoaded", "Loading", "Loaded", "WaitedToRetryLoad", "Showing", "Showed"};
// The size is written out, so one name too many does not compile, but a name left out does: the
// names after it move down by one and the last entry is empty.
constexpr std::array<std::string_view, 15> kShowStatuses{
    "ShowOk", "LoadFailed", "ShowFailed", "NoInternet", "AdExpired", "AdNotAvailable",
    "RemoveAd", "AdUnitNotInit", "AdUnitNotExists", "NoMediation", "AdBusyLoading",
    "AdBusyShowing", "LoadTimeOut", "SdkNotInit", "NotPassRequire"};

// A value outside the table (a cast from a bad number) prints as "Unknown".
template <class E, std::size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, E value) {
    // Widened to a signed type before the check, so a value cast from -1 stays -1 and gives
    // "Unknown" instead of becoming a huge index.
    auto index = static_cast<std::int64_t>(value);
    if (index < 0 || index >= static_cast<std::int64_t>(N)) return "Unknown";
    return names[static_cast<std::size_t>(index)];
}

template <class E, std::size_t N>
std::optional<E> ValueOf(const std::array<std::string_view, N>& names, std::string_view name) {
    // The index stays below N, so the cast can only give a value that has a name. "Unknown" is in
    // no table and parses to nothing.
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

} // namespace

std::string_view ToString(AdUnitType value) { return NameOf(kUnitTypes, value); }
std::string_view ToString(AdUnitSize value) { return NameOf(kUnitSizes, value); }
std::string_view ToString(AdUnitPosition value) { return NameOf(kPositions, value); }
std::string_view ToString(AdNetwork value) { return NameOf(kNetworks, value); }
std::string_view ToString(AdStatus value) { return NameOf(kStatuses, value); }
std::string_view ToString(AdShowStatus value) { return NameOf(kShowStatuses, value); }

template <> std::optional<AdUnitType> ParseEnum<AdUnitType>(std::string_view name) {
    return ValueOf<AdUnitType>(kUnitTypes, name);
}
template <> std::optional<AdUnitSize> ParseEnum<AdUnitSize>(std::string_view name) {
    return ValueOf<AdUnitSize>(kUnitSizes, name);
}
template <> std::optional<AdUnitPosition> ParseEnum<AdUnitPosition>(std::string_view name) {
    return ValueOf<AdUnitPosition>(kPositions, name);
}
template <> std::optional<AdNetwork> ParseEnum<AdNetwork>(std::string_view name) {
    return ValueOf<AdNetwork>(kNetworks, name);
}
template <> std::optional<AdStatus> ParseEnum<AdStatus>(std::string_view name) {
    return ValueOf<AdStatus>(kStatuses, name);
}
template <> std::optional<AdShowStatus> ParseEnum<AdShowStatus>(std::string_view name) {
    return ValueOf<AdShowStatus>(kShowStatuses, name);
}

} // namespace Vexlo::Data
