#pragma once
// IAnalyticsLogger: what kit parts built before the analytics facade need of it: sending one
// event with text parameters to the analytics service alone. The analytics facade implements it
// and installs itself; until one is installed, events are dropped, as they would be on a device
// without the analytics service.
//
//   IAnalyticsLogger::Log("ump_update_success", {{"status", "Obtained"}});
//
// Main thread only. The installed logger is not owned; it is dropped when the engine shuts down.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class IAnalyticsLogger {
public:
    // Parameter names and text values, in the order they are logged.
    using Params = std::vector<std::pair<std::string, std::string>>;

    virtual ~IAnalyticsLogger() = default;
    // One event for the analytics service only, values sent as text.
    virtual void LogFirebaseEvent(std::string_view eventName, const Params& params) = 0;

    // Installs `logger` (nullptr: none) and returns the previous one.
    static IAnalyticsLogger* SetCurrent(IAnalyticsLogger* logger);
    static IAnalyticsLogger* Current();
    // Sends through the installed logger; without one the event is dropped.
    static void Log(std::string_view eventName, const Params& params = {});
};
