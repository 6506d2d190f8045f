#pragma once
// AppVersion: the application's version text, as the platform reports it. The app sets it at
// start-up from its build; until then (and in tests that do not set it) it is "1.0.0".
// Main thread only.

#include <string>
#include <string_view>

namespace platform {

class AppVersion {
public:
    static constexpr std::string_view kDefault = "1.0.0";

    static const std::string& Current();
    static void Set(std::string_view version);
    // Back to kDefault.
    static void Reset();
};

} // namespace platform
