/*
 * Checks dates and durations against known values: calendar fields, arithmetic, Unix time,
 * formatting, parsing and time spans. Both types count ticks, so many cases compare a value built
 * from its parts with one reached by a calculation. Values that leave the range are expected to
 * stop at its ends, while impossible dates and unreadable text give an empty result. Formatting
 * and parsing are also run against each other.
 */
#include "platform/date_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "platform/time_span.h"

using namespace platform;

TEST(DateTime, CalendarFieldsOfKnownDates) {
  struct Case { int y, m, d; int64_t ticks; DayOfWeek dow; int dayOfYear; };
  // Ticks count from 1 January of year 1. The year 2000 is a leap year, so 29 February is day 31 +
  // 29 = 60; in 1900 day 60 is already 1 March, 31 + 28 + 1.
  const Case cases[] = {
      {1, 1, 1, 0, DayOfWeek::Monday, 1},
      {1970, 1, 1, DateTime::UnixEpochTicks, DayOfWeek::Thursday, 1},
      {2000, 2, 29, 630873792000000000, DayOfWeek::Tuesday, 60},
      {1900, 3, 1, 599317056000000000, DayOfWeek::Thursday, 60},  // 1900 is not a leap year
      {2024, 12, 31, 638712000000000000, DayOfWeek::Tuesday, 366},
      {9999, 12, 31, 3155378112000000000, DayOfWeek::Friday, 365},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.y << "-" << c.m << "-" << c.d);
    DateTime t(c.y, c.m, c.d);
    EXPECT_EQ(c.ticks, t.Ticks());
    EXPECT_EQ(c.y, t.Year());
    EXPECT_EQ(c.m, t.Month());
    EXPECT_EQ(c.d, t.Day());
    EXPECT_EQ(c.dow, t.DayOfWeek());
    EXPECT_EQ(c.dayOfYear, t.DayOfYear());
  }
}

TEST(DateTime, PartsRoundTripOverTheWholeRange) {
  // Every 389th day from year 1 to 9999: building from the parts gives the same day back.
  for (int64_t day = 0; day < 3652059; day += 389) {
    // The added 13 hours and 5 seconds make the time of day take part in the round trip, with an
    // hour past noon.
    DateTime t(day * TimeSpan::TicksPerDay + 13 * TimeSpan::TicksPerHour + 5 * TimeSpan::TicksPerSecond);
    DateTime rebuilt(t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(), t.Second());
    ASSERT_EQ(t.Ticks(), rebuilt.Ticks()) << day;
  }
  // The range holds 3652059 whole days, and the greatest value is one tick before the day after
  // them.
  EXPECT_EQ(3652059 * TimeSpan::TicksPerDay - 1, DateTime::MaxValue().Ticks());
  EXPECT_FALSE(DateTime::TryCreate(2023, 2, 29));
  EXPECT_FALSE(DateTime::TryCreate(2024, 13, 1));
  EXPECT_FALSE(DateTime::TryCreate(2024, 4, 31));
  EXPECT_FALSE(DateTime::TryCreate(2024, 1, 1, 24));
  EXPECT_FALSE(DateTime::TryCreate(0, 1, 1));
  EXPECT_TRUE(DateTime::TryCreate(2024, 2, 29, 23, 59, 59, 999));
}

TEST(DateTime, CalendarArithmetic) {
  // When the target month is shorter, the day is cut to its last day instead of running into the
  // next month: 31 January becomes 29 or 28 February.
  EXPECT_EQ(DateTime(2024, 2, 29), DateTime(2024, 1, 31).AddMonths(1));
  EXPECT_EQ(DateTime(2023, 2, 28), DateTime(2023, 1, 31).AddMonths(1));
  EXPECT_EQ(DateTime(2023, 11, 30, 8, 0, 0), DateTime(2024, 1, 30, 8, 0, 0).AddMonths(-2));
  EXPECT_EQ(DateTime(2025, 2, 28), DateTime(2024, 2, 29).AddYears(1));
  EXPECT_EQ(DateTime(2024, 3, 1), DateTime(2024, 2, 28).AddDays(2));
  EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 1), DateTime(2024, 1, 1).AddSeconds(1.0004));  // to the ms
  // Fractions are rounded to whole milliseconds: 0.5 ms goes up to 1, while the 1000.4 ms above
  // goes down to 1000.
  EXPECT_EQ(1, DateTime(2024, 1, 1).AddSeconds(0.0005).Millisecond());
  EXPECT_EQ(DateTime(2024, 5, 6), DateTime(2024, 5, 6, 17, 3, 2).Date());
  EXPECT_EQ(20240506, DateTime(2024, 5, 6, 17, 3, 2).DateNumber());
  EXPECT_EQ(DateTimeKind::Utc, DateTime(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc).AddDays(1).Kind());
  // Leaving the calendar saturates instead of wrapping.
  EXPECT_EQ(DateTime::MaxValue(), DateTime(9999, 12, 31).AddDays(5));
  EXPECT_EQ(DateTime::MinValue(), DateTime(1, 1, 2).AddDays(-5));
  EXPECT_EQ(DateTime::MaxValue(), DateTime(9999, 6, 1).AddMonths(12));
  // The most negative tick count there is must also end at the minimum, not wrap round.
  EXPECT_EQ(DateTime::MinValue(), DateTime(2024, 1, 1).AddTicks(INT64_MIN));
}

TEST(DateTime, WholeDaysAndUnixTime) {
  DateTime a(2024, 3, 10, 12, 0, 0);
  EXPECT_EQ(0, DateTime::WholeDaysBetween(a, a.AddHours(23)));
  EXPECT_EQ(1, DateTime::WholeDaysBetween(a, a.AddHours(25)));
  // Part days are cut towards zero: -25 hours give -1, where rounding down would give -2.
  EXPECT_EQ(-1, DateTime::WholeDaysBetween(a, a.AddHours(-25)));
  EXPECT_EQ(31, DateTime::WholeDaysBetween(DateTime(2024, 1, 1), DateTime(2024, 2, 1)));

  EXPECT_EQ(DateTime(1970, 1, 1), DateTime::FromUnixTimeSeconds(0));
  EXPECT_EQ(DateTimeKind::Utc, DateTime::FromUnixTimeSeconds(0).Kind());
  EXPECT_EQ(1700000000, DateTime::FromUnixTimeSeconds(1700000000).ToUnixTimeSeconds());
  EXPECT_EQ(DateTime(2023, 11, 14, 22, 13, 20), DateTime::FromUnixTimeSeconds(1700000000));
  // Half a second before the epoch belongs to second -1; cutting towards zero would give 0. The
  // millisecond count below is exact, so it stays at -500.
  EXPECT_EQ(-1, DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixTimeSeconds());  // floored
  EXPECT_EQ(-500, DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixTimeMilliseconds());
  EXPECT_EQ(DateTime(2001, 9, 9, 1, 46, 40, 123), DateTime::FromUnixTimeMilliseconds(1000000000123));
}

TEST(DateTime, Formatting) {
  DateTime pm(2024, 3, 5, 14, 7, 9, 45);
  DateTime am(2024, 12, 25, 0, 30, 0);
  struct Case { DateTime t; const char* format; const char* text; };
  // An empty format gives the same text as G. A lone G or s names a whole layout, and the percent
  // sign makes a single d mean the day number. FFF drops trailing zeros but not leading ones, so
  // 45 ms stays 045. Quotes and backslashes let letters through as plain text, and hour 0 is
  // written as 12 on the 12-hour clock.
  const Case cases[] = {
      {pm, "yyyyMMdd", "20240305"},
      {pm, "yyyy-MM-dd HH:mm:ss", "2024-03-05 14:07:09"},
      {pm, "yyyy-MM-dd-HHmmss", "2024-03-05-140709"},
      {pm, "M/d/yyyy hh:mm:ss tt", "3/5/2024 02:07:09 PM"},
      {am, "M/d/yyyy hh:mm:ss tt", "12/25/2024 12:30:00 AM"},
      {pm, "", "03/05/2024 14:07:09"},
      {pm, "G", "03/05/2024 14:07:09"},
      {pm, "s", "2024-03-05T14:07:09"},
      {pm, "HH:mm:ss.fff", "14:07:09.045"},
      {pm, "ss.FFF", "09.045"},
      {am, "ss.FFF", "00"},  // all-zero F digits drop the point too
      {pm, "ddd, dd MMM yy", "Tue, 05 Mar 24"},
      {pm, "dddd d MMMM", "Tuesday 5 March"},
      {pm, "'Day' d \\a\\t H", "Day 5 at 14"},
      {pm, "%d", "5"},
      {DateTime(7, 1, 2), "yyyy/M/d", "0007/1/2"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.t.ToString(c.format)) << c.format;
  EXPECT_EQ("03/05/2024 14:07:09", pm.ToString());
}

TEST(DateTime, ParseExact) {
  EXPECT_EQ(DateTime(2024, 3, 5), DateTime::ParseExact("20240305", "yyyyMMdd"));
  EXPECT_EQ(DateTime(2024, 3, 5, 14, 7, 9), DateTime::ParseExact("2024-03-05 14:07:09", "yyyy-MM-dd HH:mm:ss"));
  // On the 12-hour clock 12 AM is hour 0 and 12 PM stays 12. The next line also shows that the
  // marker's case does not matter.
  EXPECT_EQ(DateTime(2024, 12, 25, 0, 30, 0), DateTime::ParseExact("12/25/2024 12:30:00 AM", "M/d/yyyy hh:mm:ss tt"));
  EXPECT_EQ(DateTime(2024, 12, 25, 12, 30, 0), DateTime::ParseExact("12/25/2024 12:30:00 pm", "M/d/yyyy hh:mm:ss tt"));
  // Fraction digits count from the left, so .45 is 450 ms, not 45.
  EXPECT_EQ(DateTime(2024, 3, 5, 1, 2, 3, 450), DateTime::ParseExact("5 Mar 2024 1:02:03.45", "d MMM yyyy H:mm:ss.FFF"));
  auto utc = DateTime::ParseExact("20240305", "yyyyMMdd", DateTimeKind::Utc);
  ASSERT_TRUE(utc);
  EXPECT_EQ(DateTimeKind::Utc, utc->Kind());

  // The text must match the whole format: one digit too few or too many, added separators and an
  // inner space all fail. So do well-formed numbers that name no real day, such as 30 February or
  // month 13.
  for (const char* bad : {"", "2024030", "202403051", "2024-03-05", "20240230", "20241301", "2024 0305", "abcdefgh"}) {
    EXPECT_FALSE(DateTime::ParseExact(bad, "yyyyMMdd")) << bad;
  }
  EXPECT_FALSE(DateTime::ParseExact("25:00", "HH:mm"));
  // Hour 13 does not exist on the 12-hour clock that hh reads, whatever the marker says.
  EXPECT_FALSE(DateTime::ParseExact("13:00 PM", "hh:mm tt"));
}

TEST(DateTime, ParseReadsWhatToStringWrites) {
  DateTime t(2023, 7, 4, 9, 5, 6);
  EXPECT_EQ(t, DateTime::Parse(t.ToString()));
  // Spaces at the ends and single digits are accepted, and the month comes first, so 7/4 is 4
  // July.
  EXPECT_EQ(t, DateTime::Parse("  7/4/2023 9:05:06 AM "));
  EXPECT_EQ(t, DateTime::Parse("2023-07-04T09:05:06"));
  EXPECT_EQ(t.AddMilliseconds(250), DateTime::Parse("2023-07-04 09:05:06.25"));
  EXPECT_EQ(t.Date(), DateTime::Parse("2023-07-04"));
  // The trailing Z marks the result as UTC.
  auto u = DateTime::Parse("2023-07-04 09:05:06Z");
  ASSERT_TRUE(u);
  EXPECT_EQ(DateTimeKind::Utc, u->Kind());
  EXPECT_FALSE(DateTime::Parse("yesterday"));
  EXPECT_FALSE(DateTime::Parse("2/30/2023"));
}

TEST(TimeSpan, ComponentsTotalsAndRounding) {
  // 90061.5 is 86400 + 3600 + 60 + 1 + 0.5, so each component from days to seconds is 1 and half a
  // second remains.
  TimeSpan s = TimeSpan::FromSeconds(90061.5);
  EXPECT_EQ(1, s.Days());
  EXPECT_EQ(1, s.Hours());
  EXPECT_EQ(1, s.Minutes());
  EXPECT_EQ(1, s.Seconds());
  EXPECT_EQ(500, s.Milliseconds());
  EXPECT_DOUBLE_EQ(90061.5, s.TotalSeconds());
  TimeSpan neg = TimeSpan::FromSeconds(-90);
  EXPECT_EQ(-1, neg.Minutes());  // each component keeps the sign
  EXPECT_EQ(-30, neg.Seconds());
  EXPECT_EQ(TimeSpan::FromSeconds(90), neg.Duration());
  // 59.9996 seconds round to 60.000, which carries into the minutes: 0 seconds and 1 minute. The
  // sum holds whichever way the carry is split.
  EXPECT_EQ(60, TimeSpan::FromSeconds(59.9996).Seconds() + 60 * TimeSpan::FromSeconds(59.9996).Minutes());
  // Not-a-number has no length to convert and becomes zero.
  EXPECT_EQ(TimeSpan(), TimeSpan::FromSeconds(std::nan("")));
  EXPECT_GT(TimeSpan::FromDays(1e300), TimeSpan::FromDays(1e6));  // saturates, no overflow
  EXPECT_EQ(TimeSpan(1, 2, 3, 4, 5), TimeSpan::FromMilliseconds(93784005));
  // The fraction is written in ticks, seven digits long. As the next two checks show, a zero day
  // count and a zero fraction are left out.
  EXPECT_EQ("1.02:03:04.0050000", TimeSpan(1, 2, 3, 4, 5).ToString());
  EXPECT_EQ("-00:01:30", neg.ToString());
  EXPECT_EQ("00:00:00", TimeSpan().ToString());
}
