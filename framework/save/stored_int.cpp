/*
 * Widens int arithmetic to 64 bits and clamps the result back into the int range, which the
 * range-bound step on a stored value then uses.
 */
#include "framework/save/stored_int.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/prefs.h"

namespace Tolm::Save {
namespace {

int ClampToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int SaturatingAdd(int a, int b) { return ClampToInt(std::int64_t{a} + b); }

int SaturatingMultiply(int a, int b) { return ClampToInt(std::int64_t{a} * b); }

// std::clamp requires min <= max, so callers must pass an ordered range.
int GetIntInRange(std::string_view key, int defaultValue, int min, int max) {
    return std::clamp(platform::Prefs::GetInt(key, defaultValue), min, max);
}

// The read is clamped before adding: in [0, 10], a stored -5 plus 3 gives 3, not 0.
int AddIntInRange(std::string_view key, int amount, int defaultValue, int min, int max) {
    const int value = std::clamp(SaturatingAdd(GetIntInRange(key, defaultValue, min, max), amount), min, max);
    platform::Prefs::SetInt(key, value);
    return value;
}

}  // namespace Tolm::Save
