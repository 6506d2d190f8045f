// The gift box's rules: sizes and amounts, the daily count, the waits and the day's limit.
#include "home/gift_box/gift_box_schedule.h"

#include <gtest/gtest.h>

#include "home/gift_box/gift_box_rules.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "support/clock_moves.h"

// Checks the gift box's draw tables first, then the daily schedule with dates passed in by the
// test, so no real time has to pass. CheckEnableGift starts a new day when the date calls for it
// and reports whether a gift is ready or how long to wait; ReceiveGift counts a gift and returns
// the next wait. The stored day, count and start of the wait are read through static functions and
// outlive a schedule object, so the tests that take gifts first set the day by a check or
// DailyReset.
TEST(GiftBoxRulesTest, SizesFollowTheRollAndAmountsTheirRanges) {
    struct Case {
        int roll, type;
    };
    // The rolls sit on both sides of each border: 6 is still the smallest size and 7 the next, 9
    // is still the middle one and 10 the largest.
    for (const Case c : {Case{1, 0}, Case{6, 0}, Case{7, 1}, Case{9, 1}, Case{10, 2}}) EXPECT_EQ(GiftBoxRules::TypeForRoll(c.roll), c.type);
    struct Range {
        int type;
        bool gold;
        int32_t min, max;
    };
    // Gold and gems share a range at size 0 and differ at sizes 1 and 2. An unknown size gives 0
    // to 0, so it pays nothing.
    for (const Range r : {Range{0, true, 2, 4}, Range{0, false, 2, 4}, Range{1, true, 5, 9}, Range{1, false, 5, 7},
                          Range{2, true, 10, 15}, Range{2, false, 8, 10}, Range{3, true, 0, 0}, Range{-1, false, 0, 0}}) {
        // Packs both inputs into one number for the failure message: size 2 with gold reads 21,
        // size 2 without reads 20.
        SCOPED_TRACE(r.type * 10 + r.gold);
        const GiftBoxRules::AmountRange range = GiftBoxRules::Amount(r.type, r.gold);
        EXPECT_EQ(range.min, r.min);
        EXPECT_EQ(range.max, r.max);
    }
    platform::Random random(4);
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 300; ++i) {
        const int32_t amount = GiftBoxRules::DrawAmount(random, 2, true);
        EXPECT_GE(amount, 10);
        EXPECT_LE(amount, 15);
        sawMin = sawMin || amount == 10;
        sawMax = sawMax || amount == 15;
    }
    // Both ends must turn up in the 300 draws, which a range that left out its maximum would fail.
    EXPECT_TRUE(sawMin && sawMax);
    EXPECT_EQ(GiftBoxRules::DrawAmount(random, 5, true), 0);
}

class GiftBoxScheduleTest : public ::testing::Test {
protected:
    platform::Engine engine;  // the stored settings
    GiftBoxSchedule schedule;
    const platform::DateTime morning{2024, 3, 15, 9, 0, 0};
};

TEST_F(GiftBoxScheduleTest, TheFirstGiftOfADayIsReadyAtItsFirstCheckAndEachGiftStartsTheNextWait) {
    GiftBoxSchedule::Availability first = schedule.CheckEnableGift(morning, 1);
    EXPECT_TRUE(first.ready);
    EXPECT_EQ(GiftBoxSchedule::DaySaveGiftBox(), 20240315);
    // The start of the wait is kept as the second of the day, here 32400, and is set by the check
    // although no gift has been taken yet.
    EXPECT_EQ(GiftBoxSchedule::TimeAdsReward(), 9 * 3600);

    // The count is 1 after this gift, and the count is the index of the next wait.
    EXPECT_FLOAT_EQ(schedule.ReceiveGift(morning), static_cast<float>(schedule.listTime[1]));
    GiftBoxSchedule::Availability waiting = schedule.CheckEnableGift(morning.AddSeconds(10), 1);
    EXPECT_FALSE(waiting.ready);
    EXPECT_FLOAT_EQ(waiting.waitSeconds, static_cast<float>(schedule.listTime[1] - 10));
    // The moment the wait ends already counts as ready.
    EXPECT_TRUE(schedule.CheckEnableGift(morning.AddSeconds(schedule.listTime[1]), 1).ready);
    // The match game never played: no gift from the hub.
    EXPECT_FALSE(schedule.CheckEnableGift(morning.AddSeconds(schedule.listTime[1]), 0).ready);
}

TEST_F(GiftBoxScheduleTest, AfterTheFifthGiftTheWaitRunsToMidnightAndTheNextDayStartsAgain) {
    platform::DateTime now = morning;
    schedule.DailyReset(now);
    float wait = 0;
    for (int gift = 1; gift <= 5; ++gift) {
        // Moves on by exactly the wait the previous gift returned; the first round adds 0 because
        // the day's first gift has no wait.
        now = now.AddSeconds(static_cast<double>(wait));
        ASSERT_TRUE(schedule.CheckEnableGift(now, 1).ready) << gift;
        wait = schedule.ReceiveGift(now);
    }
    EXPECT_EQ(GiftBoxSchedule::CountReceive(), 5);
    // The fifth gift returns the time left in the day in place of a listed wait.
    EXPECT_FLOAT_EQ(wait, static_cast<float>(GiftBoxSchedule::SecondsToMidnight(now)));
    const GiftBoxSchedule::Availability limit = schedule.CheckEnableGift(now.AddSeconds(schedule.listTime[5] + 60), 1);
    EXPECT_FALSE(limit.ready);  // the wait after the fifth does not open a sixth
    EXPECT_FLOAT_EQ(limit.waitSeconds, static_cast<float>(GiftBoxSchedule::SecondsToMidnight(now.AddSeconds(schedule.listTime[5] + 60))));

    const platform::DateTime tomorrow{2024, 3, 16, 0, 0, 5};
    EXPECT_TRUE(schedule.CheckEnableGift(tomorrow, 1).ready);
    EXPECT_EQ(GiftBoxSchedule::CountReceive(), 0);
    // 3725.9 s is one hour, two minutes and 5.9 s; the fraction is cut off, not rounded up to 06.
    EXPECT_EQ(GiftBoxSchedule::Countdown(3725.9f), "01:02:05");
}

// Five gifts taken on the first reading's day; at the second reading: how many may be taken and
// the date stored. A clock moved back keeps the day's gifts taken, and no wait outlasts its length.
TEST_F(GiftBoxScheduleTest, ClockMovesOpenTheFiveGiftsOnlyOnANewLocalDate) {
    struct Row {
        const clock_moves::Move& move;
        bool ready;
        int32_t storedDay;
    };
    // The stored day is year, month and day in one number, so it grows with the date across month
    // and year ends.
    const Row rows[] = {
        {clock_moves::kSameDay, false, 20240315},      {clock_moves::kNextDay, true, 20240316},
        {clock_moves::kMonthLater, true, 20240315},    {clock_moves::kThirtyDays, true, 20240414},
        {clock_moves::kYearEnd, true, 20250101},       {clock_moves::kLeapDay, true, 20240229},
        {clock_moves::kAfterLeapDay, true, 20240301},  {clock_moves::kDaylightSaving, false, 20240331},
        {clock_moves::kDaylightSavingNextDay, true, 20241027},
        {clock_moves::kBackOneHour, false, 20240315},  {clock_moves::kBackOneDay, false, 20240315},
    };
    platform::FakeClock clock;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.move.label);
        // The rows share one store, so without this the five gifts of one row would count in the
        // next.
        platform::Prefs::DeleteAll();
        clock_moves::ToFirst(clock, row.move);
        // This check stores the first reading's day. The five gifts after it are taken at one
        // moment, as ReceiveGift does not wait for the countdown itself.
        schedule.CheckEnableGift(clock.LocalNow(), 1);
        for (int i = 0; i < GiftBoxSchedule::kMaxGiftsPerDay; ++i) schedule.ReceiveGift(clock.LocalNow());
        clock_moves::ToSecond(clock, row.move);
        const GiftBoxSchedule::Availability second = schedule.CheckEnableGift(clock.LocalNow(), 1);
        EXPECT_EQ(second.ready, row.ready);
        EXPECT_EQ(GiftBoxSchedule::CountReceive(), row.ready ? 0 : 5);
        EXPECT_EQ(GiftBoxSchedule::DaySaveGiftBox(), row.storedDay);
        EXPECT_LE(second.waitSeconds, GiftBoxSchedule::kSecondsPerDay);
    }
}

TEST_F(GiftBoxScheduleTest, AClockMovedBackAnHourWaitsNoLongerThanTheWait) {
    schedule.CheckEnableGift(morning, 1);
    schedule.ReceiveGift(morning);  // the next wait: 300 s
    // The clock now reads 8:00 and the gift was taken at 9:00. Plain subtraction would give 300 +
    // 3600 = 3900 s; the wait is held at its full length of 300 s, and the gift stays counted.
    const GiftBoxSchedule::Availability back = schedule.CheckEnableGift(morning.AddHours(-1), 1);
    EXPECT_FALSE(back.ready);
    EXPECT_EQ(back.waitSeconds, 300.0f);
    EXPECT_EQ(GiftBoxSchedule::CountReceive(), 1);
}
