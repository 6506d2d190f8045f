/*
 * Maps the types to their names and back; the reverse lookup compares against ToString, so both
 * directions share one spelling.
 */
#include "services/remote/sdk_remote_param_type.h"

std::string_view ToString(SdkRemoteParamType type) {
    switch (type) {
        case SdkRemoteParamType::String: return "String";
        case SdkRemoteParamType::Long: return "Long";
        case SdkRemoteParamType::Double: return "Double";
        case SdkRemoteParamType::Boolean: return "Boolean";
    }
    // Reached only by a number outside the enumeration.
    return "String";
}

std::optional<SdkRemoteParamType> SdkRemoteParamTypeFromName(std::string_view name) {
    for (auto type : {SdkRemoteParamType::String, SdkRemoteParamType::Long, SdkRemoteParamType::Double,
                      SdkRemoteParamType::Boolean}) {
        if (ToString(type) == name) return type;
    }
    return std::nullopt;
}
