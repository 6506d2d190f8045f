/*
 * Checks that a Unix time with a fraction of a second comes out as local time, using the zone of
 * the clock passed in rather than the machine's.
 */
#include "framework/quarn_engine/ultis/time_extension.h"

#include <gtest/gtest.h>

#include "platform/fake_clock.h"

namespace {

TEST(TimeExtensionTest, UnixTimeStampIsReadAsUtcAndShownInLocalTime) {
    using platform::DateTime;
    platform::FakeClock clock(DateTime(2024, 1, 1), platform::TimeSpan::FromHours(7));
    const DateTime local = QuarnEngine::Ultis::TimeExtension::UnixTimeStampToDateTime(1700000000.5, clock);
    EXPECT_EQ(local, DateTime(2023, 11, 15, 5, 13, 20, 500));  // 22:13:20.5 UTC + 7 h
    EXPECT_EQ(local.Kind(), platform::DateTimeKind::Local);
}

}  // namespace
