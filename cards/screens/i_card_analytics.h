// ICardAnalytics: the analytics events the card screens send, to every sink. KitCardAnalytics
// forwards to the kit's AnalyticsManager; tests record.
#pragma once

#include <string_view>

#include "services/analytics/sdk_param_value.h"

class ICardAnalytics {
public:
    virtual ~ICardAnalytics() = default;
    virtual void LogEvent(std::string_view eventName, const SdkParams& params) = 0;
};
