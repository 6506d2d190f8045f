// KitBattleAnalytics: IBattleAnalytics over the kit's AnalyticsManager (events to every sink with
// the facade's defaults, properties through SetFirebaseProperty). Stateless; Shared() is the one
// the battle uses when nothing else is linked.
#pragma once

#include "battle/i_battle_analytics.h"

class KitBattleAnalytics : public IBattleAnalytics {
public:
    static KitBattleAnalytics& Shared();

    void LogEvent(std::string_view eventName, const SdkParams& params) override;
    void SetProperty(std::string_view key, std::string_view value) override;
};
