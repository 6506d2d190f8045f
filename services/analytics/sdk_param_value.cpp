/*
 * Turns a parameter value into text and sorts values into integers and reals, which the sinks use
 * to choose the type they send.
 */
#include "services/analytics/sdk_param_value.h"

#include "services/utils/sdk_number_utils.h"

std::string SdkParamText(const SdkParamValue& value) {
    // Each alternative has an overload of its exact type, so a boolean gives "True" and is not
    // converted to a number.
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(std::int32_t n) const { return SdkNumberUtils::ConvertNumberToString(n); }
        std::string operator()(std::int64_t n) const { return SdkNumberUtils::ConvertNumberToString(n); }
        std::string operator()(float n) const { return SdkNumberUtils::ConvertNumberToString(n); }
        std::string operator()(double n) const { return SdkNumberUtils::ConvertNumberToString(n); }
        std::string operator()(bool b) const { return b ? "True" : "False"; }
        std::string operator()(const SdkEnumName& e) const { return e.name; }
    };
    return std::visit(Visitor{}, value);
}

bool SdkParamIsInteger(const SdkParamValue& value) {
    // Tests the stored alternative, not convertibility: a boolean is no integer here, so true is
    // quoted as "True" in log lines.
    return std::holds_alternative<std::int32_t>(value) || std::holds_alternative<std::int64_t>(value);
}

bool SdkParamIsReal(const SdkParamValue& value) {
    return std::holds_alternative<float>(value) || std::holds_alternative<double>(value);
}
