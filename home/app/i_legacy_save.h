// ILegacySave: the key-value save file of the game's older save format, read once at start for
// the flags it held (GlobalManager::TransferOldData). This platform never wrote that format, so
// start-up installs none; tests use a fake.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

class ILegacySave {
public:
    virtual ~ILegacySave() = default;
    // The stored value of `key`, none when the file has no such key.
    virtual std::optional<bool> GetBool(std::string_view key) const = 0;
    virtual std::optional<int32_t> GetInt(std::string_view key) const = 0;
};
