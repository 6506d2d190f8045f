/*
 * Supplies the non-template steps behind the getters and setters: float conversion, member checks,
 * store access and error logging. Get takes its text from ReadText, the math types check it with
 * RequireObject and ReadFloatMember, and a failure passes through ReportUnreadable before the
 * default is returned. Set ends in WriteText, which stores and saves in one go. Booleans skip JSON
 * and use the store's integers directly.
 */
#include "framework/save/player_prefs_utils.h"

#include <charconv>
#include <cmath>

#include "platform/log.h"
#include "platform/prefs.h"

namespace Tolm::Save {
namespace detail {
platform::Json FloatToJson(float value) {
    // Infinity and NaN have no decimal digits to shorten, so they are passed on as they are.
    if (!std::isfinite(value)) return static_cast<double>(value);
    // The double nearest the float's shortest decimal text (0.1f -> 0.1), which the JSON writer
    // prints as that text; read back as a float it is `value` again.
    char buffer[32];
    // The argument must stay a float: widened to double first, 0.1f would print as
    // 0.10000000149011612. to_chars writes no terminator, so written.ptr marks the end for
    // from_chars.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0.0;
    std::from_chars(buffer, written.ptr, shortest);
    return shortest;
}

platform::Status RequireObject(const platform::Json& json) {
    // Needed before any member lookup: find on a non-object gives end(), so a stored [] would
    // otherwise read as a vector of zeros instead of an error.
    if (json.is_object()) return platform::Status::Ok();
    return platform::Error{platform::ErrorCode::Parse, std::string("expected an object, found ") + json.type_name()};
}

platform::Status ReadFloatMember(const platform::Json& json, const char* name, float& target) {
    const auto it = json.find(name);
    if (it == json.end()) {
        // A missing member becomes 0, not the default's member: {"x":1} read as a Vector3 gives
        // (1, 0, 0) whatever default was passed.
        target = 0.0f;
    } else if (it->is_number()) {
        // 1e39 would read as infinity: a stored vector or colour holds finite floats only.
        const double value = it->get<double>();
        // Tested while still a double, because converting an out-of-range double to float is
        // undefined behaviour.
        if (!platform::json_detail::FitsFloating<float>(value)) {
            return platform::Error{platform::ErrorCode::Parse, std::string("member \"") + name + "\": the number " +
                                                                   platform::DumpJson(*it) + " is out of range for a float"};
        }
        target = static_cast<float>(value);
    } else {
        return platform::Error{platform::ErrorCode::Parse,
                               std::string("member \"") + name + "\" is not a number but " + it->type_name()};
    }
    return platform::Status::Ok();
}

std::string ReadText(std::string_view key, const std::string& fallback) {
    return platform::Prefs::GetString(key, fallback);
}

void WriteText(std::string_view key, const std::string& text) {
    platform::Prefs::SetString(key, text);
    platform::Prefs::Save();
}

void ReportUnreadable(std::string_view key, const std::string& reason) {
    // Only logs. The unreadable text stays under the key until a later Set replaces it.
    platform::Log::Error("PlayerPrefsUtils: the stored value of \"" + std::string(key) +
                         "\" cannot be read (" + reason + "); using the default and keeping the stored text");
}

}  // namespace detail

bool PlayerPrefsUtils::GetBool(std::string_view key) { return platform::Prefs::GetInt(key, 0) == 1; }

bool PlayerPrefsUtils::GetBool(std::string_view key, bool defaultValue) {
    // The default is turned into 1 or 0 so that a missing key goes through the same comparison as
    // a stored one.
    return platform::Prefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PlayerPrefsUtils::SetBool(std::string_view key, bool value) {
    platform::Prefs::SetInt(key, value ? 1 : 0);
    platform::Prefs::Save();
}

platform::Vector2 PlayerPrefsUtils::GetVector2(std::string_view key, platform::Vector2 defaultValue) {
    return Get(key, defaultValue);
}
platform::Vector3 PlayerPrefsUtils::GetVector3(std::string_view key, platform::Vector3 defaultValue) {
    return Get(key, defaultValue);
}
platform::Vector4 PlayerPrefsUtils::GetVector4(std::string_view key, platform::Vector4 defaultValue) {
    return Get(key, defaultValue);
}
platform::Color PlayerPrefsUtils::GetColor(std::string_view key, platform::Color defaultValue) {
    return Get(key, defaultValue);
}
platform::Quaternion PlayerPrefsUtils::GetQuaternion(std::string_view key, platform::Quaternion defaultValue) {
    // The members come back as stored, without normalising. A stored {"w":1} reads as the
    // identity, since the missing x, y and z become 0.
    return Get(key, defaultValue);
}

}  // namespace Tolm::Save
