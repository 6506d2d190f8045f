// KitGameAnalytics: IGameAnalytics over the kit's AnalyticsManager (events to every sink with the
// facade's defaults, properties through SetFirebaseProperty). Stateless; Shared() is the one the
// battle and the mini-games use when nothing else is linked.
#pragma once

#include "cards/screens/i_game_analytics.h"

class KitGameAnalytics : public IGameAnalytics {
public:
    static KitGameAnalytics& Shared();

    void LogEvent(std::string_view eventName, const SdkParams& params) override;
    void SetProperty(std::string_view key, std::string_view value) override;
};
