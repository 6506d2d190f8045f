/*
 * Keeps one process-wide pointer to the installed logger and forwards events to it, or drops them
 * when there is none.
 */
#include "services/analytics/i_analytics_logger.h"

#include "services/core/sdk_engine_reset.h"

namespace {

IAnalyticsLogger* g_current = nullptr;
SdkEngineReset g_reset([] { g_current = nullptr; });

} // namespace

IAnalyticsLogger* IAnalyticsLogger::SetCurrent(IAnalyticsLogger* logger) {
    // Armed at each install, so that shutdown leaves no pointer to a destroyed logger.
    g_reset.Arm();
    IAnalyticsLogger* previous = g_current;
    g_current = logger;
    return previous;
}

IAnalyticsLogger* IAnalyticsLogger::Current() { return g_current; }

void IAnalyticsLogger::Log(std::string_view eventName, const Params& params) {
    if (g_current != nullptr) g_current->LogFirebaseEvent(eventName, params);
}
