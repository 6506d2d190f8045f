// IBattleAnalytics: the analytics the tournament sends: events to every sink and user properties.
// KitBattleAnalytics forwards to the kit's AnalyticsManager; tests record.
#pragma once

#include <string_view>

#include "services/analytics/sdk_param_value.h"

class IBattleAnalytics {
public:
    virtual ~IBattleAnalytics() = default;
    // One event with its parameters, to every analytics sink.
    virtual void LogEvent(std::string_view eventName, const SdkParams& params) = 0;
    // One analytics user property.
    virtual void SetProperty(std::string_view key, std::string_view value) = 0;
};
