/*
 * Checks that seconds too large for the tick range turn into one large, bounded tick count, the
 * same from float and from double.
 */
#include "platform/frame_time.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using platform::FrameTime;

TEST(FrameTimeTest, SpansBeyondTheTickRangeSaturateInsteadOfOverflowing) {
    // 3,153,600,000 seconds, about 3.15e18 ticks at a billion per second. The 64-bit limit is
    // about 9.22e18, so the bound must lie between 3.15e18 and 6.07e18.
    const std::int64_t hundredYears = FrameTime::ToTicks(100.0 * 365 * 24 * 3600);
    for (float seconds : {1e11f, 1e30f, std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(seconds);
        const std::int64_t ticks = FrameTime::FromFloatSeconds(seconds);
        EXPECT_GT(ticks, hundredYears);
        EXPECT_EQ(FrameTime::ToTicks(seconds), ticks);
        // The clock can still add the span without overflowing.
        EXPECT_LT(ticks, std::numeric_limits<std::int64_t>::max() - hundredYears);
    }
    EXPECT_EQ(FrameTime::ToTicks(1e300), FrameTime::FromFloatSeconds(1e30f));
    EXPECT_EQ(FrameTime::FromFloatSeconds(0.3f), 300'000'000);  // ordinary waits are unchanged
}

}  // namespace
