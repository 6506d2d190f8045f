/*
 * Turns a start time into whole elapsed seconds and adds seconds to points, with both results held
 * within 0 to INT32_MAX.
 */
#include "minigames/played_seconds.h"

#include <algorithm>
#include <limits>

#include "platform/time.h"

int32_t SteadySecondsSince(double startSeconds) {
    const double elapsed = platform::Time::UnscaledTimeAsDouble() - startSeconds;
    // The negated test also sends NaN to 0.
    if (!(elapsed > 0.0)) return 0;
    constexpr double kMax = std::numeric_limits<int32_t>::max();
    // The limit is tested before the cast, since casting an out-of-range double is undefined; 59.9
    // truncates to 59.
    return elapsed >= kMax ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(elapsed);
}

int32_t AddPlayedSeconds(int32_t points, int32_t seconds) {
    // Summed in 64 bits, so INT32_MAX + 10 is capped instead of overflowing.
    const int64_t sum = static_cast<int64_t>(std::max(points, 0)) + std::max(seconds, 0);
    return static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}
