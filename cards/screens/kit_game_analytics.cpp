/*
 * Passes events and user properties straight on to AnalyticsManager, through one shared object
 * that is created at the first call of Shared().
 */
#include "cards/screens/kit_game_analytics.h"

#include "services/analytics/analytics_manager.h"

KitGameAnalytics& KitGameAnalytics::Shared() {
    static KitGameAnalytics shared;
    return shared;
}

void KitGameAnalytics::LogEvent(std::string_view eventName, const SdkParams& params) {
    AnalyticsManager::LogEvent(eventName, params);
}

void KitGameAnalytics::SetProperty(std::string_view key, std::string_view value) {
    AnalyticsManager::SetFirebaseProperty(key, value);
}
