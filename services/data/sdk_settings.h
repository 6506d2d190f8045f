#pragma once
// SdkSettings: the services kit's settings: start-up switches, service keys and ids, ad networks
// per format, ad units, widget timings and colours, remove-ads scopes and debug-log switches.
//
// Read from a JSON file (data/services/sdk_settings.json ships with the game) whose keys are the
// field names below; a key the file lacks keeps the default written here. A file that is not
// valid JSON, has a key of the wrong type or a key this record does not know is refused as a
// whole with one error naming the file and the key: settings are never half-read.
// Only DataSdkManager reads them; everything else asks its accessors.
//
//   platform::Result<SdkSettings> settings = SdkSettings::LoadFromFile(SdkSettings::kDefaultPath);
//
// Enumerations are written by name ("AppLovin", "ShowOk") or by number; colours as [r, g, b, a];
// lists of texts as arrays; ad units as arrays of objects with the AdUnitConfig field names.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/result.h"
#include "services/data/ad_enums.h"
#include "services/data/ad_unit_config.h"

struct SdkSettings {
    // Where the shipped file lives, from the game's root folder.
    static constexpr const char* kDefaultPath = "data/services/sdk_settings.json";
    // A bigger text is refused before it is parsed: the shipped file is a few KB.
    static constexpr std::size_t kMaxTextBytes = 256u * 1024u;

    // Start-up.
    bool SDK_AUTO_INIT = true;
    bool SDK_AUTO_ATT = true;
    bool SDK_AUTO_UMP = true;
    bool SDK_AUTO_NOTIFICATION = true;
    std::string APP_ID_IOS;
    // Analytics.
    std::int32_t SESSION_TIME_OUT = 0;  // seconds; below 10 means 1800
    bool ANALYTICS_LOW_MODE_ACTIVE = false;
    bool ANALYTICS_DEBUG_LOG_ENABLE = true;
    // Attribution.
    std::string APPSFLYER_DEV_KEY;
    bool APPSFLYER_GET_CONVERSATION_DATA = false;
    bool APPSFLYER_DEBUG_LOG_ENABLE = true;
    // Consent.
    bool UMP_DEBUG_GEO_ENABLE = false;
    std::vector<std::string> UMP_TEST_DEVICES;
    // Internet checker.
    bool NETWORK_CHECK_ENABLE = false;
    std::string NETWORK_CHECK_NOTIFY_PREFAB;
    bool NETWORK_CHECK_SERVER_ENABLE = true;
    float NETWORK_CHECK_INTERVAL_LOCAL = 1.0f;
    float NETWORK_CHECK_INTERVAL_REMOTE = 60.0f;
    // Ads: network per format (None switches the format off).
    Vexlo::Data::AdNetwork BANNER_NETWORK = Vexlo::Data::AdNetwork::None;
    Vexlo::Data::AdNetwork INTERS_NETWORK = Vexlo::Data::AdNetwork::None;
    Vexlo::Data::AdNetwork REWARD_NETWORK = Vexlo::Data::AdNetwork::None;
    Vexlo::Data::AdNetwork OPENAD_NETWORK = Vexlo::Data::AdNetwork::None;
    Vexlo::Data::AdNetwork NATIVE_NETWORK = Vexlo::Data::AdNetwork::None;
    bool AD_AUTO_PRELOAD_ENABLE = false;
    // Splash.
    std::string SPLASH_LOADING_LITE_PREFAB;
    std::string SPLASH_INTERS_NAME;
    std::string SPLASH_OPENAD_NAME;
    std::string SPLASH_MREC_NAME;
    float SPLASH_AD_LOAD_TIMEOUT = 0.0f;
    // Overlay and banner widgets.
    std::int32_t OVERLAY_CANVAS_ORDER = 500;
    platform::Color BANNER_COVER_COLOR{0.0f, 0.0f, 0.0f, 1.0f};
    std::int32_t BANNER_COVER_CANVAS_ORDER = 499;
    bool BANNER_COLL_ENABLE = false;
    std::string BANNER_COLL_AD_NAME;
    float BANNER_COLL_TIME_SHOW = 30.0f;
    float BANNER_COLL_TIME_HIDE = 5.0f;
    platform::Color BANNER_COLL_BG_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
    platform::Color BANNER_COLL_AD_IC_COLOR{0.2301886f, 0.2301886f, 0.2301886f, 1.0f};
    platform::Color BANNER_COLL_CLOSE_IC_COLOR{0.2301886f, 0.2301886f, 0.2301886f, 1.0f};
    // Ad break.
    bool ADBREAK_ENABLE = false;
    std::string ADBREAK_PREFAB;
    bool ADBREAK_AUTO_START = false;
    std::string ADBREAK_AD_INTER_NAME;
    float ADBREAK_TIME_SHOW = 0.0f;
    // Editor-only outcomes (read by nothing on a device) and ad tracking.
    Vexlo::Data::AdShowStatus INTERS_SHOW_EDITOR_STATUS = Vexlo::Data::AdShowStatus::ShowOk;
    Vexlo::Data::AdShowStatus REWARD_SHOW_EDITOR_STATUS = Vexlo::Data::AdShowStatus::ShowOk;
    bool AD_TRACKING_DEFAULT = true;
    bool AD_DEBUG_LOG_ENABLE = true;
    // Ad units per adapter.
    std::vector<Vexlo::Data::AdUnitConfig> ADMOB_AD_UNIT;
    std::vector<Vexlo::Data::AdUnitConfig> APPLOVIN_AD_UNIT;
    // What remove-ads also removes.
    bool IS_NOAD_REMOVE_OPENAD = true;
    bool IS_NOAD_REMOVE_BANNER = true;
    bool IS_NOAD_REMOVE_INTERS = true;
    bool IS_NOAD_REMOVE_NATIVE = true;
    bool IS_NOAD_REMOVE_REWARD = false;
    // Social advertising.
    bool FB_LOG_AD_REVENUE = true;
    bool FB_DEBUG_LOG_ENABLE = false;
    // Second attribution service.
    std::string TIKTOK_APP_SECRET_AND;
    std::vector<std::string> TIKTOK_APP_ID_AND;
    std::string TIKTOK_APP_SECRET_IOS;
    std::vector<std::string> TIKTOK_APP_ID_IOS;
    bool TIKTOK_LOW_MODE_ENABLE = false;
    bool TIKTOK_DEBUG_ENABLE = false;
    bool TIKTOK_DEBUG_LOG_ENABLE = false;
    // Stored-setting keys to seed once with random numbers, one per line (CR LF between them).
    std::string PREFS_GEN_KEYS;

    bool operator==(const SdkSettings&) const = default;

    // Parses settings from JSON `text`; `sourceName` (the file) starts every error message.
    [[nodiscard]] static platform::Result<SdkSettings> FromJsonText(std::string_view text,
                                                                    std::string_view sourceName);
    // Reads and parses the file at `path`.
    [[nodiscard]] static platform::Result<SdkSettings> LoadFromFile(const std::filesystem::path& path);
};
