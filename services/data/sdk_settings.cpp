/*
 * Turns JSON text into an SdkSettings record by means of two field tables, one for the settings
 * and one for ad units, whose rows pair a key with a reader for one member. Text passes the size
 * check, the UTF-8 check and the parser in turn; then ReadObject finds the row for a key and runs
 * its reader, and ad unit lists call ReadObject again for their items. A reader returns an empty
 * optional on success or a message on failure, and the message gains its key, index and source
 * name on the way out.
 */
#include "services/data/sdk_settings.h"

#include <functional>
#include <limits>
#include <optional>

#include <utf8.h>

#include "platform/asset_root.h"
#include "platform/json.h"

namespace {

using platform::Json;
using Vexlo::Data::AdUnitConfig;

// A field reader: writes the JSON value into its field, or returns what is wrong with it.
template <class Record>
using Reader = std::function<std::optional<std::string>(const Json&, Record&)>;

// One row of a field table. The reader is type-erased, so rows for members of different types fit
// in one vector; the name is a plain pointer and is not owned.
template <class Record>
struct Field {
    const char* name;
    Reader<Record> read;
};

// The ReadValue overloads leave `out` as it was when they return an error. Kinds are not converted
// into each other: 1 and "true" are both refused as a flag.
std::optional<std::string> ReadValue(const Json& json, bool& out) {
    if (!json.is_boolean()) return std::string("expected true or false, got ") + json.type_name();
    out = json.get<bool>();
    return std::nullopt;
}

std::optional<std::string> ReadValue(const Json& json, std::int32_t& out) {
    // Unsigned numbers go first because the library also counts them as integers. Read as a signed
    // 64-bit value, 18446744073709551615 would turn into -1 and pass the range check below.
    if (json.is_number_unsigned()) {
        auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            return std::string("the number is out of range");
        out = static_cast<std::int32_t>(value);
        return std::nullopt;
    }
    if (json.is_number_integer()) {
        auto value = json.get<std::int64_t>();
        if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
            return std::string("the number is out of range");
        out = static_cast<std::int32_t>(value);
        return std::nullopt;
    }
    // A number with a decimal point counts as a fraction even when its value is whole, so 5.0 is
    // refused where 5 is accepted.
    return std::string("expected a whole number, got ") + (json.is_number() ? "a fraction" : json.type_name());
}

// A finite number that a float can hold; 1e39 would otherwise load as infinity.
std::optional<std::string> ReadReal(const Json& json, float& out) {
    if (!json.is_number()) return std::string("expected a number, got ") + json.type_name();
    const double value = json.get<double>();
    // The range is tested on the double, before the cast, because converting a double beyond a
    // float's range is undefined behaviour in C++. Whole numbers pass too: 30 becomes 30.0f.
    if (!platform::json_detail::FitsFloating<float>(value)) {
        return "the number " + platform::DumpJson(json) + " is out of range for a float";
    }
    out = static_cast<float>(value);
    return std::nullopt;
}

std::optional<std::string> ReadValue(const Json& json, float& out) { return ReadReal(json, out); }

std::optional<std::string> ReadValue(const Json& json, std::string& out) {
    if (!json.is_string()) return std::string("expected a text, got ") + json.type_name();
    out = json.get<std::string>();
    return std::nullopt;
}

std::optional<std::string> ReadValue(const Json& json, std::vector<std::string>& out) {
    if (!json.is_array()) return std::string("expected a list of texts, got ") + json.type_name();
    // Items collect in a local list that replaces `out` only once every item has proved to be a
    // text, so a bad third item leaves no half-filled list. An empty array is valid and gives an
    // empty list.
    std::vector<std::string> values;
    for (const Json& item : json) {
        if (!item.is_string()) return std::string("expected a list of texts, found ") + item.type_name();
        values.push_back(item.get<std::string>());
    }
    out = std::move(values);
    return std::nullopt;
}

std::optional<std::string> ReadValue(const Json& json, platform::Color& out) {
    // All four channels are required, alpha included. Values are not held to 0..1 here; a channel
    // only has to fit a float.
    if (!json.is_array() || json.size() != 4) return std::string("expected a colour [r, g, b, a]");
    float channels[4] = {};
    for (std::size_t i = 0; i < 4; ++i) {
        if (!json[i].is_number()) return std::string("expected a colour [r, g, b, a] of numbers");
        if (auto error = ReadReal(json[i], channels[i])) return "channel " + std::to_string(i) + ": " + *error;
    }
    out = platform::Color(channels[0], channels[1], channels[2], channels[3]);
    return std::nullopt;
}

// An enumeration by its name, or by its number when that number names a value.
template <class E>
std::optional<std::string> ReadEnum(const Json& json, E& out) {
    if (json.is_string()) {
        auto value = Vexlo::Data::ParseEnum<E>(json.get<std::string>());
        if (!value) return "unknown value \"" + json.get<std::string>() + "\"";
        out = *value;
        return std::nullopt;
    }
    if (json.is_number_integer()) {
        auto number = json.get<std::int64_t>();
        // The bound comes before the cast, which could otherwise fold a large number onto a valid
        // one: 4294967296 cut to 32 bits is 0. An enumerator numbered above 64 could be read by
        // name only.
        if (number >= 0 && number <= 64) {
            E value = static_cast<E>(number);
            // ToString doubles as the test for a real enumerator: a number whose text is "Unknown"
            // is refused.
            if (Vexlo::Data::ToString(value) != "Unknown") {
                out = value;
                return std::nullopt;
            }
        }
        return "unknown value " + std::to_string(number);
    }
    return std::string("expected a name or a number, got ") + json.type_name();
}

// These forwarders let enumeration members use the same table rows as plain ones. A new
// enumeration needs its own overload here, above Make, because the call inside that template must
// find it.
std::optional<std::string> ReadValue(const Json& json, Vexlo::Data::AdNetwork& out) { return ReadEnum(json, out); }
std::optional<std::string> ReadValue(const Json& json, Vexlo::Data::AdShowStatus& out) { return ReadEnum(json, out); }
std::optional<std::string> ReadValue(const Json& json, Vexlo::Data::AdUnitType& out) { return ReadEnum(json, out); }
std::optional<std::string> ReadValue(const Json& json, Vexlo::Data::AdUnitSize& out) { return ReadEnum(json, out); }
std::optional<std::string> ReadValue(const Json& json, Vexlo::Data::AdUnitPosition& out) { return ReadEnum(json, out); }

// Where the first byte that is not UTF-8 stands: the member whose value holds it (the last
// "name": before it) and its offset, so the refusal names the key as for any other bad value.
std::optional<std::string> InvalidUtf8(std::string_view text) {
    const auto bad = utf8::find_invalid(text.begin(), text.end());
    if (bad == text.end()) return std::nullopt;
    const std::size_t at = static_cast<std::size_t>(bad - text.begin());
    std::string key = "(before any key)";
    // Walks back colon by colon from the bad byte, since a colon may also stand inside a value. In
    // {"A":"b:?"} with ? as the bad byte at offset 8, the colon at 7 follows b and is skipped; the
    // colon at 4 follows a quote, so the name between the quotes at 1 and 3 is A. The test colon >
    // 0 keeps colon - 1 from wrapping round.
    for (std::size_t colon = text.rfind(':', at); colon != std::string_view::npos && colon > 0;
         colon = text.rfind(':', colon - 1)) {
        const std::size_t close = text.find_last_not_of(" \t\r\n", colon - 1);
        // With close == 0 no opening quote can stand before this one, and close - 1 below would
        // wrap round.
        if (close == std::string_view::npos || close == 0 || text[close] != '"') continue;
        const std::size_t open = text.rfind('"', close - 1);
        if (open == std::string_view::npos) break;
        key = std::string(text.substr(open + 1, close - open - 1));
        break;
    }
    return key + ": the text is not valid UTF-8 (byte " + std::to_string(at + 1) + ")";
}

// Builds a row from a member pointer: the member's type T picks the ReadValue overload at compile
// time. The pointer is captured by value and names a member, not an object, so one row serves
// every record of its type.
template <class Record, class T>
Field<Record> Make(const char* name, T Record::*member) {
    return {name, [member](const Json& json, Record& record) { return ReadValue(json, record.*member); }};
}

// Reads every member of `json` through `fields`; an unknown member or a bad value stops with
// "<prefix><member>: <what>". On an error `record` may be partly written, so callers read into
// a fresh record and drop it then.
template <class Record>
std::optional<std::string> ReadObject(const Json& json, Record& record, const std::vector<Field<Record>>& fields,
                                      const std::string& prefix) {
    if (!json.is_object()) {
        // A nested prefix ends with a dot, which is dropped here: "[2]." gives "[2]: expected an
        // object". The empty prefix is handled apart because size() - 1 would wrap round.
        std::string where = prefix.empty() ? std::string() : prefix.substr(0, prefix.size() - 1) + ": ";
        return where + "expected an object, got " + json.type_name();
    }
    // The loop goes over the keys in the JSON, not over the table, so a missing key is no error
    // and its member keeps the value it had.
    for (auto it = json.begin(); it != json.end(); ++it) {
        const Field<Record>* field = nullptr;
        for (const auto& candidate : fields) {
            if (it.key() == candidate.name) field = &candidate;
        }
        if (field == nullptr) return prefix + it.key() + ": not a known setting";
        // Messages grow from the inside out: a bad Type in the third unit of ADMOB_AD_UNIT comes
        // back as "ADMOB_AD_UNIT: [2].Type: " and then the reader's own words.
        if (auto error = field->read(it.value(), record)) return prefix + it.key() + ": " + *error;
    }
    return std::nullopt;
}

// The table is built on the first call and kept for the rest of the run, so the returned reference
// stays valid. A member of AdUnitConfig without a row here cannot be set from JSON: its key is
// refused as unknown.
const std::vector<Field<AdUnitConfig>>& UnitFields() {
    static const std::vector<Field<AdUnitConfig>> fields{
        Make("Name", &AdUnitConfig::Name),
        Make("AdUnitIdAndroid", &AdUnitConfig::AdUnitIdAndroid),
        Make("AdUnitIdiOS", &AdUnitConfig::AdUnitIdiOS),
        Make("Type", &AdUnitConfig::Type),
        Make("Size", &AdUnitConfig::Size),
        Make("IsPreload", &AdUnitConfig::IsPreload),
        Make("IsReloadAfterShow", &AdUnitConfig::IsReloadAfterShow),
        Make("IsReloadIfFail", &AdUnitConfig::IsReloadIfFail),
        Make("MaxRetryAttempts", &AdUnitConfig::MaxRetryAttempts),
        Make("Position", &AdUnitConfig::Position),
        Make("X", &AdUnitConfig::X),
        Make("Y", &AdUnitConfig::Y),
        Make("IsCollapsible", &AdUnitConfig::IsCollapsible),
        Make("TimeRefresh", &AdUnitConfig::TimeRefresh),
        Make("IsSupportNotch", &AdUnitConfig::IsSupportNotch),
        Make("IsAutoOptimizePos", &AdUnitConfig::IsAutoOptimizePos),
    };
    return fields;
}

// Ad units are objects, so their list goes through ReadObject with the unit table instead of a
// ReadValue overload.
Field<SdkSettings> Units(const char* name, std::vector<AdUnitConfig> SdkSettings::*member) {
    return {name, [member](const Json& json, SdkSettings& settings) -> std::optional<std::string> {
                if (!json.is_array()) return std::string("expected a list of ad units, got ") + json.type_name();
                std::vector<AdUnitConfig> units;
                for (std::size_t i = 0; i < json.size(); ++i) {
                    // A fresh unit for each item, so a key left out takes the AdUnitConfig default
                    // and not the previous unit's value.
                    AdUnitConfig unit;
                    std::string prefix = "[" + std::to_string(i) + "].";
                    if (auto error = ReadObject(json[i], unit, UnitFields(), prefix)) return *error;
                    units.push_back(std::move(unit));
                }
                settings.*member = std::move(units);
                return std::nullopt;
            }};
}

// Row order has no effect on a valid file, since ReadObject searches by name. A new setting needs
// both a member in SdkSettings and a row here.
const std::vector<Field<SdkSettings>>& SettingsFields() {
    using S = SdkSettings;
    static const std::vector<Field<SdkSettings>> fields{
        Make("SDK_AUTO_INIT", &S::SDK_AUTO_INIT),
        Make("SDK_AUTO_ATT", &S::SDK_AUTO_ATT),
        Make("SDK_AUTO_UMP", &S::SDK_AUTO_UMP),
        Make("SDK_AUTO_NOTIFICATION", &S::SDK_AUTO_NOTIFICATION),
        Make("APP_ID_IOS", &S::APP_ID_IOS),
        Make("SESSION_TIME_OUT", &S::SESSION_TIME_OUT),
        Make("ANALYTICS_LOW_MODE_ACTIVE", &S::ANALYTICS_LOW_MODE_ACTIVE),
        Make("ANALYTICS_DEBUG_LOG_ENABLE", &S::ANALYTICS_DEBUG_LOG_ENABLE),
        Make("APPSFLYER_DEV_KEY", &S::APPSFLYER_DEV_KEY),
        Make("APPSFLYER_GET_CONVERSATION_DATA", &S::APPSFLYER_GET_CONVERSATION_DATA),
        Make("APPSFLYER_DEBUG_LOG_ENABLE", &S::APPSFLYER_DEBUG_LOG_ENABLE),
        Make("UMP_DEBUG_GEO_ENABLE", &S::UMP_DEBUG_GEO_ENABLE),
        Make("UMP_TEST_DEVICES", &S::UMP_TEST_DEVICES),
        Make("NETWORK_CHECK_ENABLE", &S::NETWORK_CHECK_ENABLE),
        Make("NETWORK_CHECK_NOTIFY_PREFAB", &S::NETWORK_CHECK_NOTIFY_PREFAB),
        Make("NETWORK_CHECK_SERVER_ENABLE", &S::NETWORK_CHECK_SERVER_ENABLE),
        Make("NETWORK_CHECK_INTERVAL_LOCAL", &S::NETWORK_CHECK_INTERVAL_LOCAL),
        Make("NETWORK_CHECK_INTERVAL_REMOTE", &S::NETWORK_CHECK_INTERVAL_REMOTE),
        Make("BANNER_NETWORK", &S::BANNER_NETWORK),
        Make("INTERS_NETWORK", &S::INTERS_NETWORK),
        Make("REWARD_NETWORK", &S::REWARD_NETWORK),
        Make("OPENAD_NETWORK", &S::OPENAD_NETWORK),
        Make("NATIVE_NETWORK", &S::NATIVE_NETWORK),
        Make("AD_AUTO_PRELOAD_ENABLE", &S::AD_AUTO_PRELOAD_ENABLE),
        Make("SPLASH_LOADING_LITE_PREFAB", &S::SPLASH_LOADING_LITE_PREFAB),
        Make("SPLASH_INTERS_NAME", &S::SPLASH_INTERS_NAME),
        Make("SPLASH_OPENAD_NAME", &S::SPLASH_OPENAD_NAME),
        Make("SPLASH_MREC_NAME", &S::SPLASH_MREC_NAME),
        Make("SPLASH_AD_LOAD_TIMEOUT", &S::SPLASH_AD_LOAD_TIMEOUT),
        Make("OVERLAY_CANVAS_ORDER", &S::OVERLAY_CANVAS_ORDER),
        Make("BANNER_COVER_COLOR", &S::BANNER_COVER_COLOR),
        Make("BANNER_COVER_CANVAS_ORDER", &S::BANNER_COVER_CANVAS_ORDER),
        Make("BANNER_COLL_ENABLE", &S::BANNER_COLL_ENABLE),
        Make("BANNER_COLL_AD_NAME", &S::BANNER_COLL_AD_NAME),
        Make("BANNER_COLL_TIME_SHOW", &S::BANNER_COLL_TIME_SHOW),
        Make("BANNER_COLL_TIME_HIDE", &S::BANNER_COLL_TIME_HIDE),
        Make("BANNER_COLL_BG_COLOR", &S::BANNER_COLL_BG_COLOR),
        Make("BANNER_COLL_AD_IC_COLOR", &S::BANNER_COLL_AD_IC_COLOR),
        Make("BANNER_COLL_CLOSE_IC_COLOR", &S::BANNER_COLL_CLOSE_IC_COLOR),
        Make("ADBREAK_ENABLE", &S::ADBREAK_ENABLE),
        Make("ADBREAK_PREFAB", &S::ADBREAK_PREFAB),
        Make("ADBREAK_AUTO_START", &S::ADBREAK_AUTO_START),
        Make("ADBREAK_AD_INTER_NAME", &S::ADBREAK_AD_INTER_NAME),
        Make("ADBREAK_TIME_SHOW", &S::ADBREAK_TIME_SHOW),
        Make("INTERS_SHOW_EDITOR_STATUS", &S::INTERS_SHOW_EDITOR_STATUS),
        Make("REWARD_SHOW_EDITOR_STATUS", &S::REWARD_SHOW_EDITOR_STATUS),
        Make("AD_TRACKING_DEFAULT", &S::AD_TRACKING_DEFAULT),
        Make("AD_DEBUG_LOG_ENABLE", &S::AD_DEBUG_LOG_ENABLE),
        Units("ADMOB_AD_UNIT", &S::ADMOB_AD_UNIT),
        Units("APPLOVIN_AD_UNIT", &S::APPLOVIN_AD_UNIT),
        Make("IS_NOAD_REMOVE_OPENAD", &S::IS_NOAD_REMOVE_OPENAD),
        Make("IS_NOAD_REMOVE_BANNER", &S::IS_NOAD_REMOVE_BANNER),
        Make("IS_NOAD_REMOVE_INTERS", &S::IS_NOAD_REMOVE_INTERS),
        Make("IS_NOAD_REMOVE_NATIVE", &S::IS_NOAD_REMOVE_NATIVE),
        Make("IS_NOAD_REMOVE_REWARD", &S::IS_NOAD_REMOVE_REWARD),
        Make("FB_LOG_AD_REVENUE", &S::FB_LOG_AD_REVENUE),
        Make("FB_DEBUG_LOG_ENABLE", &S::FB_DEBUG_LOG_ENABLE),
        Make("TIKTOK_APP_SECRET_AND", &S::TIKTOK_APP_SECRET_AND),
        Make("TIKTOK_APP_ID_AND", &S::TIKTOK_APP_ID_AND),
        Make("TIKTOK_APP_SECRET_IOS", &S::TIKTOK_APP_SECRET_IOS),
        Make("TIKTOK_APP_ID_IOS", &S::TIKTOK_APP_ID_IOS),
        Make("TIKTOK_LOW_MODE_ENABLE", &S::TIKTOK_LOW_MODE_ENABLE),
        Make("TIKTOK_DEBUG_ENABLE", &S::TIKTOK_DEBUG_ENABLE),
        Make("TIKTOK_DEBUG_LOG_ENABLE", &S::TIKTOK_DEBUG_LOG_ENABLE),
        Make("PREFS_GEN_KEYS", &S::PREFS_GEN_KEYS),
    };
    return fields;
}

} // namespace

platform::Result<SdkSettings> SdkSettings::FromJsonText(std::string_view text, std::string_view sourceName) {
    std::string source(sourceName);
    // The limit itself is allowed: 262144 bytes pass and 262145 are refused. It is checked first
    // so that an oversized text is neither scanned nor parsed.
    if (text.size() > kMaxTextBytes) {
        return platform::Error{platform::ErrorCode::Parse, source + ": " + std::to_string(text.size()) +
                                                               " bytes, more than the " +
                                                               std::to_string(kMaxTextBytes / 1024) +
                                                               " KB a kit settings file may hold"};
    }
    if (std::optional<std::string> error = InvalidUtf8(text)) {
        return platform::Error{platform::ErrorCode::Parse, source + ": " + *error};
    }
    platform::Result<Json> json = platform::ParseJson(text);
    if (!json) return platform::Error{platform::ErrorCode::Parse, source + ": " + json.error().message};
    // Starts from the defaults in the header, so the text {} is valid and gives exactly those. On
    // an error the partly written record goes out of scope and only the message leaves.
    SdkSettings settings;
    if (auto error = ReadObject(*json, settings, SettingsFields(), "")) {
        return platform::Error{platform::ErrorCode::Parse, source + ": " + *error};
    }
    return settings;
}

platform::Result<SdkSettings> SdkSettings::LoadFromFile(const std::filesystem::path& path) {
    platform::Result<std::string> text = platform::AssetRoot::ReadText(path);
    // The reader's own error code is passed on unchanged, while content refused by FromJsonText
    // carries ErrorCode::Parse.
    if (!text) return platform::Error{text.error().code, "cannot read the kit settings file " + text.error().message};
    return FromJsonText(*text, path.string());
}
