/*
 * Drives a hand-set clock and the machine's own clock through local and UTC readings. The hand-set
 * clock is given a local time and an offset, and later steps move it, so each expected value
 * follows from the step before. The system clock is checked with fixed UTC inputs, because its
 * current time cannot be predicted. That test changes the process-wide TZ variable and puts it
 * back before it ends.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/fake_clock.h"
#include "platform/system_clock.h"

using namespace platform;

TEST(FakeClock, LocalAndUtcFollowTheOffset) {
  FakeClock clock(DateTime(2024, 3, 15, 1, 30, 0), TimeSpan(2, 0, 0));
  // Equality ignores the kind: local and UTC readings both match values built without one. That is
  // why Kind() is checked separately.
  EXPECT_EQ(DateTime(2024, 3, 15, 1, 30, 0), clock.LocalNow());
  EXPECT_EQ(DateTimeKind::Local, clock.LocalNow().Kind());
  EXPECT_EQ(DateTime(2024, 3, 14, 23, 30, 0), clock.UtcNow());  // the UTC day is still yesterday
  EXPECT_EQ(DateTimeKind::Utc, clock.UtcNow().Kind());
  EXPECT_EQ(DateTime(2024, 3, 15), clock.Today());
  EXPECT_EQ("20240315", clock.LocalNow().ToString("yyyyMMdd"));

  DateTime utcNoon(2024, 6, 1, 12, 0, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(DateTime(2024, 6, 1, 14, 0, 0), clock.ToLocal(utcNoon));
  EXPECT_EQ(utcNoon, clock.ToUtc(clock.ToLocal(utcNoon)));
  EXPECT_EQ(utcNoon, clock.ToUtc(utcNoon));  // already UTC

  clock.SetUtcOffset(TimeSpan(-5, 0, 0));  // same instant, new local reading
  EXPECT_EQ(DateTime(2024, 3, 14, 23, 30, 0), clock.UtcNow());
  EXPECT_EQ(DateTime(2024, 3, 14, 18, 30, 0), clock.LocalNow());
}

TEST(FakeClock, MovesForwardBackwardAndByCalendar) {
  FakeClock clock(DateTime(2024, 1, 31, 22, 0, 0));
  clock.NextDay();
  EXPECT_EQ(DateTime(2024, 2, 1, 22, 0, 0), clock.LocalNow());
  clock.SetLocalNow(DateTime(2024, 1, 31, 22, 0, 0));
  clock.NextMonth();
  EXPECT_EQ(DateTime(2024, 2, 29, 22, 0, 0), clock.LocalNow());  // capped at the month's end
  clock.ToNextMidnight();
  EXPECT_EQ(DateTime(2024, 3, 1), clock.LocalNow());
  // Thirty hours before 1 March 00:00 crosses the leap day: 24 hours reach 29 February 00:00, six
  // more reach 28 February 18:00.
  clock.Advance(TimeSpan::FromHours(-30));
  EXPECT_EQ(DateTime(2024, 2, 28, 18, 0, 0), clock.LocalNow());
  clock.AdvanceDays(-365);
  EXPECT_EQ(DateTime(2023, 2, 28, 18, 0, 0), clock.LocalNow());
  clock.SetUtcNow(DateTime(2030, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
  EXPECT_EQ(DateTime(2030, 1, 1), clock.LocalNow());
}

TEST(SystemClock, UsesTheMachineTimeZone) {
  // A fixed POSIX zone (three hours east of UTC, no daylight saving) makes the offset known.
  const char* old = std::getenv("TZ");
  // The text is copied because setenv may invalidate the pointer that getenv returned.
  std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
  // POSIX counts hours west of UTC as positive, so -3 means UTC+3.
  setenv("TZ", "XYZ-3", 1);
  tzset();
  SystemClock clock;
  DateTime utc(2024, 7, 1, 22, 0, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(TimeSpan(3, 0, 0), clock.UtcOffsetAt(utc));
  EXPECT_EQ(DateTime(2024, 7, 2, 1, 0, 0), clock.ToLocal(utc));
  EXPECT_EQ(utc, clock.ToUtc(clock.ToLocal(utc)));
  if (saved) {
    setenv("TZ", saved->c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}
