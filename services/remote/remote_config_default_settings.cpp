/*
 * Turns a JSON text into a list of typed-by-name rows, checking everything on the way.
 * LoadFromFile only reads the bytes and passes them to FromJsonText, which does all the validation
 * and returns at the first problem, so the caller gets either the complete settings or one error.
 * Values stay as text here; whether "abc" suits a Long row is not checked.
 */
#include "services/remote/remote_config_default_settings.h"

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/json.h"

namespace {

using platform::Json;

platform::Error ParseError(const std::string& message) { return platform::Error{platform::ErrorCode::Parse, message}; }

} // namespace

platform::Result<RemoteConfigDefaultSettings> RemoteConfigDefaultSettings::FromJsonText(std::string_view text,
                                                                                        std::string_view sourceName) {
    std::string source(sourceName);
    if (text.size() > kMaxTextBytes) {
        return ParseError(source + ": " + std::to_string(text.size()) + " bytes, more than the " +
                          std::to_string(kMaxTextBytes / 1024) + " KB a remote defaults file may hold");
    }
    platform::Result<Json> json = platform::ParseJson(text);
    if (!json) return ParseError(source + ": " + json.error().message);
    if (!json->is_object()) return ParseError(source + ": expected an object");
    RemoteConfigDefaultSettings settings;
    // Unknown keys are refused before the list is looked up, so a misspelt "remoteDefault" gives
    // an error instead of passing for an empty set of defaults.
    for (auto it = json->begin(); it != json->end(); ++it) {
        if (it.key() != "remoteDefaults") return ParseError(source + ": unknown key \"" + it.key() + "\"");
    }
    // An empty object {} is valid and gives settings without rows.
    if (!json->contains("remoteDefaults")) return settings;
    const Json& rows = (*json)["remoteDefaults"];
    if (!rows.is_array()) return ParseError(source + ": remoteDefaults: expected a list");
    std::set<std::string> keys;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Json& row = rows[i];
        // The index counts from 0, so the third row is reported as remoteDefaults[2].
        std::string where = source + ": remoteDefaults[" + std::to_string(i) + "]";
        if (!row.is_object()) return ParseError(where + ": expected an object");
        // A fresh row starts as String with empty texts, so a row without "type" stays String and
        // one without "value" keeps the empty text; only the key is required below.
        RemoteParam param;
        for (auto field = row.begin(); field != row.end(); ++field) {
            const std::string& name = field.key();
            const Json& value = field.value();
            if (name == "key" || name == "value") {
                if (!value.is_string()) return ParseError(where + "." + name + ": expected a text");
                (name == "key" ? param.key : param.value) = value.get<std::string>();
            } else if (name == "type") {
                // Names must match exactly, so "long" is refused. A number is range-checked before
                // the cast: 2 becomes Double, while 4 leaves the type empty and ends in the error.
                std::optional<SdkRemoteParamType> type;
                if (value.is_string()) type = SdkRemoteParamTypeFromName(value.get<std::string>());
                else if (value.is_number_integer() && value.get<std::int64_t>() >= 0 && value.get<std::int64_t>() <= 3)
                    type = static_cast<SdkRemoteParamType>(value.get<std::int32_t>());
                if (!type) return ParseError(where + ".type: expected String, Long, Double or Boolean");
                param.type = *type;
            } else {
                return ParseError(where + ": unknown key \"" + name + "\"");
            }
        }
        if (param.key.empty()) return ParseError(where + ".key: missing or empty");
        // The insert both records the key and detects a repeat, before the row is moved into the
        // settings.
        if (!keys.insert(param.key).second) return ParseError(where + ".key: \"" + param.key + "\" is used twice");
        settings.remoteDefaults.push_back(std::move(param));
    }
    return settings;
}

// Opens in binary mode so the parser sees the bytes unchanged, and passes the path as the source
// name, so parse errors start with it.
platform::Result<RemoteConfigDefaultSettings> RemoteConfigDefaultSettings::LoadFromFile(
    const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return platform::Error{platform::ErrorCode::NotFound, path.string() + ": cannot open the remote defaults file"};
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) return platform::Error{platform::ErrorCode::Io, path.string() + ": cannot read the remote defaults file"};
    return FromJsonText(text.str(), path.string());
}
