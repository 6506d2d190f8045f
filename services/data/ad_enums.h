#pragma once
// The enumerations of the ad core: formats, banner sizes and anchors, mediation networks, the
// life-cycle status of one ad unit and the outcome of one show request.
//
// All are 32-bit with values from 0 in declaration order: settings files and analytics store
// them by number, so never reorder or insert. ToString gives the value's name as written here
// (analytics sends some of them as text, e.g. the network name "AppLovin").

#include <cstdint>
#include <optional>
#include <string_view>

namespace Vexlo::Data {

enum class AdUnitType : std::int32_t {
    OpenAd = 0,
    Banner = 1,
    Interstitial = 2,
    Reward = 3,
    InterstitialReward = 4,
    Native = 5,
    NativeCustom = 6,
};

enum class AdUnitSize : std::int32_t {
    None = 0,
    Adaptive = 1,
    MREC = 2,
    Banner = 3,
    IABBanner = 4,
    Leaderboard = 5,
};

enum class AdUnitPosition : std::int32_t {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6,
    LeftCenter = 7,
    RightCenter = 8,
    Custom = 9,
};

enum class AdNetwork : std::int32_t {
    None = 0,
    Admob = 1,
    IronSource = 2,
    AppLovin = 3,
};

// Life cycle of one unit. Nothing assigns Showed: a unit goes from Showing back to NotLoaded.
enum class AdStatus : std::int32_t {
    NotLoaded = 0,
    Loading = 1,
    Loaded = 2,
    WaitedToRetryLoad = 3,
    Showing = 4,
    Showed = 5,
};

// The outcome of one show request; every request ends in exactly one.
enum class AdShowStatus : std::int32_t {
    ShowOk = 0,
    LoadFailed = 1,
    ShowFailed = 2,
    NoInternet = 3,
    AdExpired = 4,
    AdNotAvailable = 5,
    RemoveAd = 6,
    AdUnitNotInit = 7,
    AdUnitNotExists = 8,
    NoMediation = 9,
    AdBusyLoading = 10,
    AdBusyShowing = 11,
    LoadTimeOut = 12,
    SdkNotInit = 13,
    NotPassRequire = 14,
};

std::string_view ToString(AdUnitType value);
std::string_view ToString(AdUnitSize value);
std::string_view ToString(AdUnitPosition value);
std::string_view ToString(AdNetwork value);
std::string_view ToString(AdStatus value);
std::string_view ToString(AdShowStatus value);

// The value whose name is `name` (exact, case-sensitive); empty for an unknown name.
template <class E> std::optional<E> ParseEnum(std::string_view name);
template <> std::optional<AdUnitType> ParseEnum<AdUnitType>(std::string_view name);
template <> std::optional<AdUnitSize> ParseEnum<AdUnitSize>(std::string_view name);
template <> std::optional<AdUnitPosition> ParseEnum<AdUnitPosition>(std::string_view name);
template <> std::optional<AdNetwork> ParseEnum<AdNetwork>(std::string_view name);
template <> std::optional<AdStatus> ParseEnum<AdStatus>(std::string_view name);
template <> std::optional<AdShowStatus> ParseEnum<AdShowStatus>(std::string_view name);

} // namespace Vexlo::Data
