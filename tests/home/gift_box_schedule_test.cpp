// The gift box's rules: sizes and amounts, the daily count, the waits and the day's limit.
#include "home/gift_box/gift_box_schedule.h"

#include <gtest/gtest.h>

#include "home/gift_box/gift_box_rules.h"
#include "platform/engine.h"
#include "platform/prefs.h"

TEST(GiftBoxRulesTest, SizesFollowTheRollAndAmountsTheirRanges) {
    struct Case {
        int roll, type;
    };
    // The rolls probe both edges of each size: 6 is the last roll for type 0 and 7 the first for
    // type 1, 9 the last for type 1 and 10 gives type 2.
    for (const Case c : {Case{1, 0}, Case{6, 0}, Case{7, 1}, Case{9, 1}, Case{10, 2}}) EXPECT_EQ(GiftBoxRules::TypeForRoll(c.roll), c.type);
    struct Range {
        int type;
        bool gold;
        int32_t min, max;
    };
    // Types 3 and -1 lie outside the three sizes and give the empty range 0 to 0 instead of
    // failing.
    for (const Range r : {Range{0, true, 2, 4}, Range{0, false, 2, 4}, Range{1, true, 5, 9}, Range{1, false, 5, 7},
                          Range{2, true, 10, 15}, Range{2, false, 8, 10}, Range{3, true, 0, 0}, Range{-1, false, 0, 0}}) {
        SCOPED_TRACE(r.type * 10 + r.gold);
        const GiftBoxRules::AmountRange range = GiftBoxRules::Amount(r.type, r.gold);
        EXPECT_EQ(range.min, r.min);
        EXPECT_EQ(range.max, r.max);
    }
    // The fixed seed makes the 300 draws repeatable. Seeing both 10 and 15 shows that both ends of
    // the range can be drawn.
    platform::Random random(4);
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 300; ++i) {
        const int32_t amount = GiftBoxRules::DrawAmount(random, 2, true);
        EXPECT_GE(amount, 10);
        EXPECT_LE(amount, 15);
        sawMin = sawMin || amount == 10;
        sawMax = sawMax || amount == 15;
    }
    EXPECT_TRUE(sawMin && sawMax);
    EXPECT_EQ(GiftBoxRules::DrawAmount(random, 5, true), 0);
}

class GiftBoxScheduleTest : public ::testing::Test {
protected:
    // Declared before the schedule, so it is built first and destroyed last. Each test gets a new
    // fixture, hence fresh settings.
    platform::Engine engine;  // the stored settings
    GiftBoxSchedule schedule;
    const platform::DateTime morning{2024, 3, 15, 9, 0, 0};
};

TEST_F(GiftBoxScheduleTest, TheFirstGiftOfADayIsReadyAtItsFirstCheckAndEachGiftStartsTheNextWait) {
    // The check itself stores the day as year * 10000 + month * 100 + day, and the time as seconds
    // since midnight, 32400 for 09:00.
    GiftBoxSchedule::Availability first = schedule.CheckEnableGift(morning, 1);
    EXPECT_TRUE(first.ready);
    EXPECT_EQ(GiftBoxSchedule::DaySaveGiftBox(), 20240315);
    EXPECT_EQ(GiftBoxSchedule::TimeAdsReward(), 9 * 3600);

    // The returned wait is in seconds and comes from listTime at the number of gifts received so
    // far, here 1.
    EXPECT_FLOAT_EQ(schedule.ReceiveGift(morning), static_cast<float>(schedule.listTime[1]));
    GiftBoxSchedule::Availability waiting = schedule.CheckEnableGift(morning.AddSeconds(10), 1);
    EXPECT_FALSE(waiting.ready);
    EXPECT_FLOAT_EQ(waiting.waitSeconds, static_cast<float>(schedule.listTime[1] - 10));
    EXPECT_TRUE(schedule.CheckEnableGift(morning.AddSeconds(schedule.listTime[1]), 1).ready);
    // The match game never played: no gift from the hub.
    EXPECT_FALSE(schedule.CheckEnableGift(morning.AddSeconds(schedule.listTime[1]), 0).ready);
}

TEST_F(GiftBoxScheduleTest, AfterTheFifthGiftTheWaitRunsToMidnightAndTheNextDayStartsAgain) {
    platform::DateTime now = morning;
    schedule.DailyReset(now);
    float wait = 0;
    for (int gift = 1; gift <= 5; ++gift) {
        // Moves the clock by exactly the wait the previous gift returned, 0 on the first pass, so
        // each gift is checked at its earliest second.
        now = now.AddSeconds(static_cast<double>(wait));
        ASSERT_TRUE(schedule.CheckEnableGift(now, 1).ready) << gift;
        wait = schedule.ReceiveGift(now);
    }
    EXPECT_EQ(GiftBoxSchedule::CountReceive(), 5);
    EXPECT_FLOAT_EQ(wait, static_cast<float>(GiftBoxSchedule::SecondsToMidnight(now)));
    const GiftBoxSchedule::Availability limit = schedule.CheckEnableGift(now.AddSeconds(schedule.listTime[5] + 60), 1);
    EXPECT_FALSE(limit.ready);  // the wait after the fifth does not open a sixth
    EXPECT_FLOAT_EQ(limit.waitSeconds, static_cast<float>(GiftBoxSchedule::SecondsToMidnight(now.AddSeconds(schedule.listTime[5] + 60))));

    const platform::DateTime tomorrow{2024, 3, 16, 0, 0, 5};
    // No DailyReset call comes first: the check notices the new date and clears the count by
    // itself.
    EXPECT_TRUE(schedule.CheckEnableGift(tomorrow, 1).ready);
    EXPECT_EQ(GiftBoxSchedule::CountReceive(), 0);
    // 3725.9 s is 1 h, 2 min and 5.9 s. The fraction is dropped, since rounding would show 06.
    EXPECT_EQ(GiftBoxSchedule::Countdown(3725.9f), "01:02:05");
}
