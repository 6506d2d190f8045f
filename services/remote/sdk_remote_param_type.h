#pragma once
// SdkRemoteParamType: the type of one remote default. Stored in the defaults asset by name or
// by number, so never reorder or insert.

#include <cstdint>
#include <optional>
#include <string_view>

enum class SdkRemoteParamType : std::int32_t {
    String = 0,
    Long = 1,
    Double = 2,
    Boolean = 3,
};

// The value's name ("String", "Long", "Double", "Boolean").
std::string_view ToString(SdkRemoteParamType type);
// The value named `name` (exactly as ToString writes it); empty for any other text.
std::optional<SdkRemoteParamType> SdkRemoteParamTypeFromName(std::string_view name);
