/*
 * Checks texts made from seconds, year and month conversions, delayed tasks and clock readings.
 * The text tests are tables of input and exact output, with fractions and negative values where
 * the sign or rounding matters. Delayed tasks run on a host component and advance only as the
 * engine is stepped, so those tests count frames. Clock readings come from the engine's clock,
 * which is replaced by a fixed one to make the expected numbers exact.
 */
#include "framework/utils/time_utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/fake_clock.h"
#include "platform/game_object.h"
#include "platform/time.h"

namespace {

using platform::DateTime;
using Tolm::Utils::TimeUtils;

TEST(TimeUtilsTest, SecondsToHoursUnpaddedWithDaysOnlyWhenPresent) {
    // 3725 = 1 * 3600 + 2 * 60 + 5. Fractions are cut, so 1.9 gives 1s, but 59.9996 has already
    // become 60.000 by then and counts as a minute. A negative input puts the sign on the separate
    // parts.
    const std::vector<std::pair<float, std::string>> cases = {
        {0.0f, "0h 0m 0s"},    {59.0f, "0h 0m 59s"},       {3725.0f, "1h 2m 5s"},   {86400.0f, "1d 0h 0m 0s"},
        {90061.0f, "1d 1h 1m 1s"}, {59.9996f, "0h 1m 0s"},   // taken to the millisecond first
        {1.9f, "0h 0m 1s"},    {-3725.0f, "-1h -2m -5s"},
    };
    for (const auto& [seconds, text] : cases) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(TimeUtils::SecondsToHours(seconds), text);
    }
    // NaN cannot be split into whole units, so it throws instead of giving a text.
    EXPECT_THROW(TimeUtils::SecondsToHours(NAN), std::out_of_range);
}

TEST(TimeUtilsTest, SecondsToMinutesDropsHours) {
    // 3661 s is 1 h 1 min 1 s and shows as 01:01, so the text alone cannot tell it from 61 s.
    // Without minutes only the seconds are written: 45, not 00:45.
    const std::vector<std::pair<float, std::string>> cases = {
        {75.0f, "01:15"}, {45.0f, "45"}, {3600.0f, "00"}, {3661.0f, "01:01"}, {5.0f, "05"},
        {300.0f, "05:00"}, {-75.0f, "-01:-15"},
    };
    for (const auto& [seconds, text] : cases) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(TimeUtils::SecondsToMinutes(seconds), text);
    }
}

TEST(TimeUtilsTest, FormatSecondsKeepsHundredthsAndSigns) {
    // Minutes do not wrap at the hour, so 3600 gives 60:00.00. Hundredths are cut, not rounded:
    // 0.999 gives 99. For -1.5 the minutes are zero and unsigned, while seconds and hundredths
    // each carry a minus.
    const std::vector<std::pair<float, std::string>> cases = {
        {0.0f, "00:00.00"},  {0.999f, "00:00.99"}, {75.5f, "01:15.50"},
        {3600.0f, "60:00.00"}, {-1.5f, "00:-01.-50"},
    };
    for (const auto& [seconds, text] : cases) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(TimeUtils::FormatSeconds(seconds), text);
    }
    // Far more seconds than a time span can hold; the call throws rather than overflowing.
    EXPECT_THROW(TimeUtils::FormatSeconds(1e30f), std::out_of_range);
}

TEST(TimeUtilsTest, ClockTextPadsSmallPartsOnly) {
    // Hours take as many digits as they need, and a negative input is shown as zero.
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {9, "00:00:09"},      {10, "00:00:10"},     {3661, "01:01:01"},
        {360000, "100:00:00"}, {0, "00:00:00"},     {-3661, "00:00:00"},
    };
    for (const auto& [seconds, text] : cases) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(TimeUtils::ConvertIntToTimeHH_MM_SS(seconds), text);
    }
}

TEST(TimeUtilsTest, YearConversionsDivideBySecondsPerYear) {
    // With a factor of zero, years to seconds gives 0, while float division gives infinity for 10
    // / 0 and NaN for 0 / 0 without throwing.
    TimeUtils::SetSecPerYear(0.0f);
    EXPECT_EQ(TimeUtils::YearsToSec(3.0f), 0.0f);
    EXPECT_TRUE(std::isinf(TimeUtils::SecToYears(10.0f)));
    EXPECT_TRUE(std::isnan(TimeUtils::SecToYears(0.0f)));
    TimeUtils::SetSecPerYear(120.0f);
    EXPECT_EQ(TimeUtils::YearsToSec(2.0f), 240.0f);
    EXPECT_EQ(TimeUtils::SecToYears(60.0f), 0.5f);
    // A year of 120 s has months of 10 s, so 60 s are 6 months.
    EXPECT_EQ(TimeUtils::SecToMos(60.0f), 6.0f);
    EXPECT_EQ(TimeUtils::HoursToSeconds(1.5f), 5400.0f);
    // The factor is static and would otherwise carry over into later tests of the same process.
    TimeUtils::SetSecPerYear(0.0f);
}

class Host : public platform::Component {};

class ScheduleTest : public testing::Test {
protected:
    // Declared before host, because members are initialised in this order and the host object has
    // to be created in this engine.
    platform::Engine engine;
    Host* host = platform::GameObject::Create("Host")->AddComponent<Host>();
    int runs = 0;
    void Frames(int count, double delta = 0.1) {
        for (int i = 0; i < count; ++i) engine.Step(delta);
    }
};

TEST_F(ScheduleTest, GameTimeTaskWaitsOutTimeScaleZero) {
    TimeUtils::Schedule(host, 0.5f, [this] { ++runs; });
    EXPECT_EQ(TimeUtils::behaviour.Get(), host);
    platform::Time::SetTimeScale(0.0f);
    // Five seconds of frames pass, but at scale zero they add nothing to the task's delay.
    Frames(50);
    EXPECT_EQ(runs, 0);
    platform::Time::SetTimeScale(1.0f);
    // 0.5 s is five frames of 0.1 s. Checking after four and after six keeps float rounding around
    // the fifth from deciding the result.
    Frames(4);
    EXPECT_EQ(runs, 0);
    Frames(2);
    EXPECT_EQ(runs, 1);
    Frames(20);
    EXPECT_EQ(runs, 1);  // once
}

TEST_F(ScheduleTest, RealTimeTaskIgnoresTheTimeScale) {
    platform::Time::SetTimeScale(0.0f);
    TimeUtils::Schedule(host, 0.5f, [this] { ++runs; }, /*unscaleTime=*/true);
    Frames(4);
    EXPECT_EQ(runs, 0);
    Frames(2);
    EXPECT_EQ(runs, 1);
}

TEST_F(ScheduleTest, ZeroDelayRunsOnTheNextStepNotDuringTheCall) {
    TimeUtils::Schedule(host, 0.0f, [this] { ++runs; });
    EXPECT_EQ(runs, 0);
    Frames(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(ScheduleTest, TasksOfADeactivatedHostNeverRun) {
    TimeUtils::Schedule(host, 0.2f, [this] { ++runs; });
    // Deactivation drops the task for good instead of pausing it: the five frames after
    // reactivation last 0.5 s, more than its whole delay, and it still does not run.
    host->gameObject().SetActive(false);
    Frames(5);
    host->gameObject().SetActive(true);
    Frames(5);
    EXPECT_EQ(runs, 0);
    EXPECT_THROW(TimeUtils::Schedule(nullptr, 1.0f, [] {}), std::invalid_argument);
    // An empty function is refused at the call, not when the delay ends.
    EXPECT_THROW(TimeUtils::Schedule(host, 1.0f, {}), std::invalid_argument);
}

platform::Engine::Options AtMarchFifteenth() {
    platform::Engine::Options options;
    // Local 2024-03-15 09:00:30 at UTC+2.
    options.clock = std::make_unique<platform::FakeClock>(DateTime(2024, 3, 15, 9, 0, 30), platform::TimeSpan::FromHours(2));
    return options;
}

class ClockReadingTest : public testing::Test {
protected:
    platform::Engine engine{AtMarchFifteenth()};
    const platform::Clock& clock = engine.Clock();
};

TEST_F(ClockReadingTest, ReadingsCountFrom1970) {
    // Plain date arithmetic without a time zone: 09:00:30 is counted as if it were UTC, which puts
    // the local readings 7200 s ahead of the UTC one.
    const double localSeconds = (DateTime(2024, 3, 15, 9, 0, 30) - DateTime(1970, 1, 1)).TotalSeconds();
    EXPECT_DOUBLE_EQ(TimeUtils::GetCurrentTime(), localSeconds);  // the local offset is included
    EXPECT_DOUBLE_EQ(TimeUtils::GetCurrentTimeInMills(), localSeconds * 1000.0);
    EXPECT_DOUBLE_EQ(TimeUtils::GetCurrentTimeInDays(), localSeconds / 86400.0);
    EXPECT_DOUBLE_EQ(TimeUtils::SystemTimeInMilliseconds(), (localSeconds - 2 * 3600.0) * 1000.0);  // UTC
}

TEST_F(ClockReadingTest, SecondElapsedIsTheSecondsComponentOnly) {
    const DateTime now = clock.LocalNow();
    // 61 s is 1 min 1 s, and just the 1 comes back; a whole number of minutes gives 0. This needs
    // the fixed clock, since a running one could move on between the two readings.
    EXPECT_EQ(TimeUtils::GetSecondElalsed(now.AddSeconds(-61)), 1);
    EXPECT_EQ(TimeUtils::GetSecondElalsed(now.AddSeconds(-120)), 0);
    EXPECT_EQ(TimeUtils::GetSecondElalsed(now.AddSeconds(5)), -5);
}

}  // namespace
