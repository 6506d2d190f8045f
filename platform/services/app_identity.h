#pragma once
// AppIdentity: the application's package identifier, as the platform reports it (the outside
// services are told which application they serve). The app may set it at start-up; until then
// (and in tests that do not set it) it is kDefault. Main thread only.

#include <string>
#include <string_view>

namespace platform {

class AppIdentity {
public:
    static constexpr std::string_view kDefault = "com.vexlo.cardgame";

    static const std::string& PackageName();
    static void SetPackageName(std::string_view packageName);
    // Back to kDefault.
    static void Reset();
};

} // namespace platform
