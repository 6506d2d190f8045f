/*
 * Passes mini-game events and properties straight on to static AnalyticsManager calls; the one
 * shared object is built on first use and holds no state.
 */
#include "minigames/kit_mini_game_analytics.h"

#include "services/analytics/analytics_manager.h"

KitMiniGameAnalytics& KitMiniGameAnalytics::Shared() {
    static KitMiniGameAnalytics shared;
    return shared;
}

void KitMiniGameAnalytics::LogEvent(std::string_view eventName, const SdkParams& params) {
    AnalyticsManager::LogEvent(eventName, params);
}

void KitMiniGameAnalytics::SetProperty(std::string_view key, std::string_view value) {
    AnalyticsManager::SetFirebaseProperty(key, value);
}
