#include "platform/calendar.h"

#include <gtest/gtest.h>

#include "platform/fake_clock.h"
#include "support/clock_moves.h"

using namespace platform;

// One row per clock move: the day kept from the first reading, read at the second.
TEST(Calendar, NewDayDaysBetweenAndTheKeptDay) {
    struct Row {
        const clock_moves::Move& move;
        int daysBetween;
        int32_t keptDay;  // the stored day after the second reading
    };
    const Row rows[] = {
        {clock_moves::kSameDay, 0, 20240315},     {clock_moves::kNextDay, 1, 20240316},
        {clock_moves::kMonthLater, 29, 20240315}, {clock_moves::kThirtyDays, 30, 20240414},
        {clock_moves::kYearEnd, 1, 20250101},     {clock_moves::kLeapDay, 1, 20240229},
        {clock_moves::kAfterLeapDay, 1, 20240301}, {clock_moves::kDaylightSaving, 0, 20240331},
        {clock_moves::kDaylightSavingNextDay, 1, 20241027},
        // Moved back: not a new day, and the later stored day counts as today.
        {clock_moves::kBackOneHour, -1, 20240315}, {clock_moves::kBackOneDay, -1, 20240315},
    };
    FakeClock clock;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.move.label);
        clock_moves::ToFirst(clock, row.move);
        const DateTime stored = clock.Today();
        clock_moves::ToSecond(clock, row.move);
        EXPECT_EQ(calendar::IsNewDay(clock, stored), row.move.newDay);
        EXPECT_EQ(calendar::DaysBetween(stored, clock.Today()), row.daysBetween);
        const DateTime kept = row.move.newDay ? clock.Today() : calendar::ClampDay(stored, clock.Today());
        EXPECT_EQ(calendar::DateNumber(kept), row.keptDay);
    }
}

TEST(Calendar, NextMidnightIsRealTimeAndNeverNegative) {
    FakeClock clock(DateTime(2024, 3, 15, 23, 0, 0), TimeSpan(1, 0, 0));
    EXPECT_EQ(calendar::NextLocalMidnight(clock), DateTime(2024, 3, 16));
    EXPECT_EQ(calendar::UntilNextMidnight(clock), TimeSpan(1, 0, 0));
    clock.SetLocalNow(DateTime(2024, 3, 15, 23, 59, 59));
    EXPECT_EQ(calendar::UntilNextMidnight(clock), TimeSpan(0, 0, 1));
    clock.SetLocalNow(DateTime(2024, 3, 16));
    EXPECT_EQ(calendar::UntilNextMidnight(clock), TimeSpan(24, 0, 0));  // a new day has begun

    EXPECT_EQ(calendar::Remaining(DateTime(2024, 1, 1), DateTime(2024, 1, 2)), TimeSpan());
    EXPECT_EQ(calendar::ClampToNow(DateTime(2099, 1, 1), DateTime(2024, 1, 2)), DateTime(2024, 1, 2));
    EXPECT_EQ(calendar::ClampToNow(DateTime(2024, 1, 1), DateTime(2024, 1, 2)), DateTime(2024, 1, 1));
}

TEST(Calendar, DateNumbers) {
    EXPECT_EQ(calendar::FromDateNumber(20240229), DateTime(2024, 2, 29));
    EXPECT_EQ(calendar::FromDateNumber(20230229), std::nullopt);  // no such day
    EXPECT_EQ(calendar::FromDateNumber(0), std::nullopt);
    EXPECT_EQ(calendar::FromDateNumber(15), std::nullopt);  // an old day of the month
    EXPECT_EQ(calendar::DateNumber(DateTime(2025, 1, 1, 13, 0, 0)), 20250101);
}
