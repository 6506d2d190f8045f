#pragma once
// ISocialAdRevenue: what the analytics facade needs of the social advertising sink before that
// sink exists: one ad revenue report. The sink implements it and installs itself; until one is
// installed, reports are dropped, as the sink drops them before its service is ready.
//
//   ISocialAdRevenue::Report(0.02, "USD", "AppLovin", "Interstitial", "unit-1");
//
// Main thread only. The installed sink is not owned; it is dropped when the engine shuts down.

#include <string_view>

class ISocialAdRevenue {
public:
    virtual ~ISocialAdRevenue() = default;
    // One ad impression with its revenue; `adNetwork` is the mediation network's name.
    virtual void LogAdRevenue(double revenue, std::string_view currency, std::string_view adNetwork,
                              std::string_view adFormat, std::string_view adUnitId) = 0;

    // Installs `sink` (nullptr: none) and returns the previous one.
    static ISocialAdRevenue* SetCurrent(ISocialAdRevenue* sink);
    static ISocialAdRevenue* Current();
    // Reports through the installed sink; without one the report is dropped.
    static void Report(double revenue, std::string_view currency, std::string_view adNetwork,
                       std::string_view adFormat, std::string_view adUnitId);
};
