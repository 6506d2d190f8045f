#pragma once
// DeviceInfo: facts about the device the game reads once in a while: the system memory, the
// display's refresh rate and the user's culture (language and region).
//
//     if (DeviceInfo::SystemMemoryMb() < 2800) ...;
//     std::string culture = DeviceInfo::CultureName();   // "en-GB", "" when unknown
//
// Defaults come from the machine: the memory from the operating system, a refresh rate of 60 Hz
// (the window layer sets the real one when it knows it), the culture from the locale variables
// (LC_ALL, then LC_MESSAGES, then LANG: "en_GB.UTF-8" gives "en-GB"; "C" and "POSIX" give "").
// Tests set the values they need and call Reset() afterwards. Main thread only.

#include <cstdint>
#include <string>

namespace platform {

class DeviceInfo {
public:
    static std::int64_t SystemMemoryMb();
    static double RefreshRateHz();
    static std::string CultureName();

    static void SetSystemMemoryMb(std::int64_t megabytes);
    static void SetRefreshRateHz(double hertz);
    static void SetCultureName(std::string name);
    // Back to the machine's own values.
    static void Reset();

    // The culture name of a locale text ("en_GB.UTF-8@euro" -> "en-GB"); "" for C, POSIX or empty.
    static std::string CultureFromLocale(const std::string& locale);
};

}  // namespace platform
