#pragma once
// SdkLogger: the services kit's one road to the platform log. Every line carries the tag
// "[SDK]"; the caller starts its message with its component's name and a colon
// ("DownloadManager: cache folder missing"). Debug lines are the caller's choice (most check
// the settings' debug switch first); warnings and errors are always written.
//
// Thread-safe (the platform log is), but the kit writes from the main thread only: callbacks of
// outside services hand their payload to MainThreadExecutor first.

#include <exception>
#include <string_view>

class SdkLogger {
public:
    static constexpr std::string_view k_Tag = "[SDK]";

    static void Log(std::string_view message);         // information
    static void LogWarning(std::string_view message);  // warning
    static void LogError(std::string_view message);    // error
    static void LogException(const std::exception& exception);  // exception: its type and text
};
