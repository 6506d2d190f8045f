/*
 * Passes each call on unchanged to AnalyticsManager's static functions.
 */
#include "battle/kit_battle_analytics.h"

#include "services/analytics/analytics_manager.h"

KitBattleAnalytics& KitBattleAnalytics::Shared() {
    // Built on the first call and shared by all callers; C++ makes this initialisation
    // thread-safe.
    static KitBattleAnalytics shared;
    return shared;
}

void KitBattleAnalytics::LogEvent(std::string_view eventName, const SdkParams& params) {
    AnalyticsManager::LogEvent(eventName, params);
}

void KitBattleAnalytics::SetProperty(std::string_view key, std::string_view value) {
    AnalyticsManager::SetFirebaseProperty(key, value);
}
