/*
 * Turns small typed values into JSON text in the platform's preferences and back. A vector, colour
 * or quaternion getter makes a record of its default and hands it to Floats, which has Parsed read
 * the stored text and then checks the fields; the setters build the same record and pass it to
 * Store. The template getters in the header use Parsed directly and catch the JSON exceptions
 * themselves. Booleans bypass all this and go straight to the integer entries.
 */
#include "services/utils/sdk_player_prefs_extra.h"

#include "services/utils/sdk_logger.h"

namespace {

constexpr const char* kXyzw[] = {"x", "y", "z", "w"};
constexpr const char* kRgba[] = {"r", "g", "b", "a"};

// Pairs names[i] with the i-th value, so there must be at least as many names as values: kXyzw
// with {3, 4} gives {"x":3,"y":4}.
nlohmann::json Record(const char* const* names, std::initializer_list<float> values) {
    nlohmann::json record = nlohmann::json::object();
    int i = 0;
    for (float v : values) record[names[i++]] = v;
    return record;
}

}  // namespace

// Logs and nothing more: the caller has to return the fallback itself. The bad text stays stored,
// so the error comes back on the next read until a setter overwrites it.
void SdkPlayerPrefsExtra::Damaged(std::string_view key, std::string_view why) {
    SdkLogger::LogError("SdkPlayerPrefsExtra: the stored value '" + std::string(key) + "' is damaged, using the default (" +
                        std::string(why) + ")");
}

nlohmann::json SdkPlayerPrefsExtra::Parsed(std::string_view key, const nlohmann::json& fallback) {
    // The fallback's own text serves as the default, so a missing key parses like a stored one and
    // the shape check below finds nothing to report.
    const std::string text = platform::Prefs::GetString(key, fallback.dump());
    // Without exceptions, bad text comes back as a discarded value; the vector, colour and
    // quaternion getters have no handler for a throw.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
        Damaged(key, "not JSON");
        return fallback;
    }
    // A value of another shape (a list record without its list) is as damaged as bad text.
    if (fallback.is_object() && fallback.contains("list") && (!parsed.is_object() || !parsed.contains("list") ||
                                                               !parsed["list"].is_array())) {
        Damaged(key, "no list");
        return fallback;
    }
    // Other shapes pass through here unchecked: Floats tests for a record and its numbers, and the
    // template getters rely on get() throwing on a mismatch.
    return parsed;
}

void SdkPlayerPrefsExtra::Store(std::string_view key, const nlohmann::json& value) {
    // JSON has no NaN or infinity, so dump() writes such a component as null; Floats then finds no
    // number there and the whole value reads as the default.
    platform::Prefs::SetString(key, value.dump());
}

// The named float fields of the stored record; a missing or non-number field reads as the default.
nlohmann::json SdkPlayerPrefsExtra::Floats(std::string_view key, const nlohmann::json& fallback, const char* const* names,
                                           int count) {
    nlohmann::json parsed = Parsed(key, fallback);
    if (!parsed.is_object()) {
        Damaged(key, "not a record");
        return fallback;
    }
    // One bad field rejects the whole record, so stored and default parts are not mixed: {"x":1}
    // read as a Vector2 with default (5, 6) gives (5, 6), not (1, 6). Extra fields are ignored, so
    // a stored Vector3 can be read as a Vector2.
    for (int i = 0; i < count; ++i) {
        if (!parsed.contains(names[i]) || !parsed[names[i]].is_number()) {
            Damaged(key, std::string("no number '") + names[i] + "'");
            return fallback;
        }
    }
    return parsed;
}

bool SdkPlayerPrefsExtra::GetBool(std::string_view key, bool defaultValue) {
    // Any stored integer other than 1 reads as false, even with a default of true.
    return platform::Prefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void SdkPlayerPrefsExtra::SetBool(std::string_view key, bool value) { platform::Prefs::SetInt(key, value ? 1 : 0); }

platform::Vector2 SdkPlayerPrefsExtra::GetVector2(std::string_view key, platform::Vector2 d) {
    // Floats returns either a checked record or the one built here, so the reads below find their
    // fields.
    const auto j = Floats(key, Record(kXyzw, {d.x, d.y}), kXyzw, 2);
    return {j["x"].get<float>(), j["y"].get<float>()};
}
platform::Vector3 SdkPlayerPrefsExtra::GetVector3(std::string_view key, platform::Vector3 d) {
    const auto j = Floats(key, Record(kXyzw, {d.x, d.y, d.z}), kXyzw, 3);
    return {j["x"].get<float>(), j["y"].get<float>(), j["z"].get<float>()};
}
platform::Vector4 SdkPlayerPrefsExtra::GetVector4(std::string_view key, platform::Vector4 d) {
    const auto j = Floats(key, Record(kXyzw, {d.x, d.y, d.z, d.w}), kXyzw, 4);
    return {j["x"].get<float>(), j["y"].get<float>(), j["z"].get<float>(), j["w"].get<float>()};
}
void SdkPlayerPrefsExtra::SetVector2(std::string_view key, platform::Vector2 v) { Store(key, Record(kXyzw, {v.x, v.y})); }
void SdkPlayerPrefsExtra::SetVector3(std::string_view key, platform::Vector3 v) {
    Store(key, Record(kXyzw, {v.x, v.y, v.z}));
}
void SdkPlayerPrefsExtra::SetVector4(std::string_view key, platform::Vector4 v) {
    Store(key, Record(kXyzw, {v.x, v.y, v.z, v.w}));
}

platform::Color SdkPlayerPrefsExtra::GetColor(std::string_view key, platform::Color d) {
    const auto j = Floats(key, Record(kRgba, {d.r, d.g, d.b, d.a}), kRgba, 4);
    return {j["r"].get<float>(), j["g"].get<float>(), j["b"].get<float>(), j["a"].get<float>()};
}
void SdkPlayerPrefsExtra::SetColor(std::string_view key, platform::Color c) { Store(key, Record(kRgba, {c.r, c.g, c.b, c.a})); }

// Shares its field names with Vector4, so each can read the other's record; a colour's r, g, b, a
// cannot be read this way.
platform::Quaternion SdkPlayerPrefsExtra::GetQuaternion(std::string_view key, platform::Quaternion d) {
    const auto j = Floats(key, Record(kXyzw, {d.x, d.y, d.z, d.w}), kXyzw, 4);
    return {j["x"].get<float>(), j["y"].get<float>(), j["z"].get<float>(), j["w"].get<float>()};
}
void SdkPlayerPrefsExtra::SetQuaternion(std::string_view key, platform::Quaternion q) {
    Store(key, Record(kXyzw, {q.x, q.y, q.z, q.w}));
}
