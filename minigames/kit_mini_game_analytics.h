// KitMiniGameAnalytics: IMiniGameAnalytics over the kit's AnalyticsManager (events to all sinks
// with the facade's defaults, properties through SetFirebaseProperty). Stateless; Shared() is the
// one the games use when nothing else is linked.
#pragma once

#include "minigames/i_mini_game_analytics.h"

class KitMiniGameAnalytics : public IMiniGameAnalytics {
public:
    static KitMiniGameAnalytics& Shared();

    void LogEvent(std::string_view eventName, const SdkParams& params) override;
    void SetProperty(std::string_view key, std::string_view value) override;
};
