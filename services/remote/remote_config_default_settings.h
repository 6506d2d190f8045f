#pragma once
// RemoteConfigDefaultSettings: the asset of remote defaults the remote-configuration manager
// hands to the service and falls back on.
//
// Read from JSON: {"remoteDefaults": [{"key": "ad_inters_step", "type": "Long", "value": "3"}]},
// the type by name or number. Text that is not valid JSON, a row with a missing or mistyped
// field, an unknown type or a key used twice is refused as a whole with one error naming the
// source and the row: defaults are never half-read. A value that does not parse for its type
// is not an error here; the manager leaves that row out. A text above kMaxTextBytes is refused
// before it is parsed: the shipped file is a few KB, and every default is kept in memory and
// handed to the service at start, so a file of megabytes is a mistake, not data.
//
//   platform::Result<RemoteConfigDefaultSettings> defaults =
//       RemoteConfigDefaultSettings::LoadFromFile(RemoteConfigDefaultSettings::kDefaultPath);

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/result.h"
#include "services/remote/remote_param.h"

struct RemoteConfigDefaultSettings {
    // Where the shipped file lives, from the game's root folder.
    static constexpr const char* kDefaultPath = "data/services/remote_config_defaults.json";

    static constexpr std::size_t kMaxTextBytes = 256u * 1024u;

    std::vector<RemoteParam> remoteDefaults;

    bool operator==(const RemoteConfigDefaultSettings&) const = default;

    // Parses defaults from JSON `text`; `sourceName` starts every error message.
    [[nodiscard]] static platform::Result<RemoteConfigDefaultSettings> FromJsonText(std::string_view text,
                                                                                    std::string_view sourceName);
    [[nodiscard]] static platform::Result<RemoteConfigDefaultSettings> LoadFromFile(const std::filesystem::path& path);
};
