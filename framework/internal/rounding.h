// Rounding helpers for the framework's number conversions.
//
// The framework rounds ties to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2) like the
// runtime it was first written for, not away from zero as std::round does. Spelled out here
// rather than left to std::nearbyint so the result never depends on the floating-point
// environment a caller may have changed.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace Tolm::internal {

// The nearest whole value of `value`, ties to even. NaN and infinities come back unchanged.
inline double RoundHalfToEven(double value) {
    if (!std::isfinite(value)) return value;
    const double floor = std::floor(value);
    const double fraction = value - floor;  // exact for every finite double
    if (fraction > 0.5) return floor + 1.0;
    if (fraction < 0.5) return floor;
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

// RoundHalfToEven as a 32-bit integer; none when the rounded value does not fit (or is NaN).
inline std::optional<int32_t> RoundHalfToEvenInt32(double value) {
    const double rounded = RoundHalfToEven(value);
    if (!(rounded >= static_cast<double>(std::numeric_limits<int32_t>::min()) &&
          rounded <= static_cast<double>(std::numeric_limits<int32_t>::max()))) {
        return std::nullopt;
    }
    return static_cast<int32_t>(rounded);
}

}  // namespace Tolm::internal
