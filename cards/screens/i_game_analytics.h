// IGameAnalytics: the analytics the battle's tournament and the mini-games send: events to every
// sink and user properties. IBattleAnalytics and IMiniGameAnalytics are its names there;
// KitGameAnalytics forwards to the kit's AnalyticsManager; tests record.
#pragma once

#include <string_view>

#include "services/analytics/sdk_param_value.h"

class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;
    // One event with its parameters, to every analytics sink.
    virtual void LogEvent(std::string_view eventName, const SdkParams& params) = 0;
    // One analytics user property.
    virtual void SetProperty(std::string_view key, std::string_view value) = 0;
};
