/*
 * Builds the debug text of an event by walking its parameters in order and quoting whatever is not
 * a number.
 */
#include "services/analytics/sdk_event_utils.h"

std::string SdkEventUtils::ConvertEventToString(std::string_view eventName, const SdkParams& paramValues) {
    std::string text(eventName);
    if (!paramValues.empty()) text.append(" {").append(ConvertDicParamsToString(paramValues)).append("}");
    return text;
}

std::string SdkEventUtils::ConvertDicParamsToString(const SdkParams& paramValues) {
    std::string text;
    for (const auto& [key, value] : paramValues) {
        // Each entry adds at least its quotes and colon, so a non-empty text means an entry came
        // before, even one with an empty name.
        if (!text.empty()) text.append(", ");
        text.append("\"").append(key).append("\": ");
        bool bare = SdkParamIsInteger(value) || SdkParamIsReal(value);
        if (bare) text.append(SdkParamText(value));
        else text.append("\"").append(SdkParamText(value)).append("\"");
    }
    return text;
}
