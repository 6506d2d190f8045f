#pragma once
// IRemoteValues: what kit parts built before the remote-configuration manager need of it:
// reading a remote switch. The remote-configuration manager implements it and installs itself;
// until one is installed every read gives the caller's default.
//
//   bool bannersOn = IRemoteValues::Boolean("ad_banner_active", true);
//
// Main thread only. The installed source is not owned; it is dropped when the engine shuts down.

#include <optional>
#include <string_view>

class IRemoteValues {
public:
    virtual ~IRemoteValues() = default;
    // The remote boolean `key`; `defaultValue` (or false) when nothing better is known.
    virtual bool GetBoolean(std::string_view key, std::optional<bool> defaultValue) = 0;

    // Installs `source` (nullptr: none) and returns the previous one.
    static IRemoteValues* SetCurrent(IRemoteValues* source);
    static IRemoteValues* Current();
    // Reads through the installed source; without one, `defaultValue` (or false).
    static bool Boolean(std::string_view key, std::optional<bool> defaultValue = std::nullopt);
};
