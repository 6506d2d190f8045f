#pragma once
// How a texture channel keeps a value: 8 bits (0..1 in 255 steps), a 16-bit float, a 32-bit integer.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace platform::render::internal {

inline float StoreHalf(float f) { return static_cast<float>(static_cast<_Float16>(f)); }

inline float StoreByte(float f) {
    if (std::isnan(f)) return 0;
    return std::round(std::clamp(f, 0.f, 1.f) * 255.f) / 255.f;
}

inline float StoreInt(float f) {
    if (std::isnan(f)) return 0;
    const double limit = std::numeric_limits<std::int32_t>::max();
    return static_cast<float>(std::trunc(std::clamp(static_cast<double>(f), -limit - 1, limit)));
}

}  // namespace platform::render::internal
