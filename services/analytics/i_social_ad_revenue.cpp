/*
 * Keeps one process-wide pointer to the installed revenue sink and forwards reports to it, or
 * drops them when there is none.
 */
#include "services/analytics/i_social_ad_revenue.h"

#include "services/core/sdk_engine_reset.h"

namespace {

ISocialAdRevenue* g_current = nullptr;
SdkEngineReset g_reset([] { g_current = nullptr; });

} // namespace

ISocialAdRevenue* ISocialAdRevenue::SetCurrent(ISocialAdRevenue* sink) {
    // Armed at each install, because the sink is not owned and the pointer must not outlive the
    // engine run.
    g_reset.Arm();
    ISocialAdRevenue* previous = g_current;
    g_current = sink;
    return previous;
}

ISocialAdRevenue* ISocialAdRevenue::Current() { return g_current; }

void ISocialAdRevenue::Report(double revenue, std::string_view currency, std::string_view adNetwork,
                              std::string_view adFormat, std::string_view adUnitId) {
    if (g_current != nullptr) g_current->LogAdRevenue(revenue, currency, adNetwork, adFormat, adUnitId);
}
