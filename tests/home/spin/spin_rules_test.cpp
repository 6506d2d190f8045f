// The spin wheel's rules: the slot of a draw, the end angle, the slot captions and the counter.
#include "home/spin/spin_rules.h"

#include <gtest/gtest.h>

#include <set>

// A draw lands on the first slot whose running sum is at least the draw. The weights 10, 20, 30,
// 40 give the sums 10, 30, 60 and 100, so draw 30 still belongs to slot 1 and draw 31 is the first
// of slot 2. The cases sit on both sides of each such step.
TEST(SpinRulesTest, DrawsFallOnTheFirstSlotWhoseRunningSumReachesThem) {
    const std::vector<int32_t> weights{10, 20, 30, 40};
    struct Case {
        int draw, slot;
    };
    for (const Case c : {Case{1, 0}, Case{10, 0}, Case{11, 1}, Case{30, 1}, Case{31, 2}, Case{60, 2}, Case{61, 3}, Case{99, 3}}) {
        SCOPED_TRACE(c.draw);
        EXPECT_EQ(SpinRules::SlotForDraw(c.draw, weights), c.slot);
    }
    // Weights short of 99 leave the rest to the last slot.
    EXPECT_EQ(SpinRules::SlotForDraw(50, {10, 10, 0}), 2);
    // Slots of weight zero are passed over even by the lowest draw: their running sum stays 0,
    // which is below 1.
    EXPECT_EQ(SpinRules::SlotForDraw(1, {0, 0, 0, 100}), 3);
}

TEST(SpinRulesTest, FirstSpinsLandOnSlotsZeroToTwoWhateverTheWeights) {
    platform::Random random(11);
    std::set<int> seen;
    // All the weight lies on slot 7, so a 0, 1 or 2 can only come from the first-spin flag.
    for (int i = 0; i < 200; ++i) seen.insert(SpinRules::DrawSlot(random, {0, 0, 0, 0, 0, 0, 0, 100}, true));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    for (int i = 0; i < 50; ++i) EXPECT_EQ(SpinRules::DrawSlot(random, {0, 0, 0, 0, 0, 0, 0, 100}, false), 7);
    // A two-slot wheel has no slot 2.
    for (int i = 0; i < 50; ++i) EXPECT_LE(SpinRules::DrawSlot(random, {50, 50}, true), 1);
}

TEST(SpinRulesTest, TheWheelTurnsTowardsNegativeAnglesByAtLeastTenTurns) {
    // Slot 3 of 8 lies at 3 * 45 = 135 degrees, and ten turns add 3600, both negative.
    EXPECT_FLOAT_EQ(SpinRules::EndAngle(3, 8, 10), -135.0f - 3600.0f);
    EXPECT_FLOAT_EQ(SpinRules::EndAngle(1, 7, 12), -51.0f - 12 * 360.0f);  // 360 / 7 in whole degrees
    platform::Random random(3);
    for (int i = 0; i < 100; ++i) {
        const int turns = SpinRules::DrawTurns(random);
        EXPECT_GE(turns, 10);
        EXPECT_LE(turns, 14);
        const float seconds = SpinRules::DrawDuration(random);
        EXPECT_GE(seconds, 3.0f);
        EXPECT_LE(seconds, 6.0f);
    }
}

TEST(SpinRulesTest, SlotCaptionsShowGoldAsShownAndPacksCounted) {
    struct Case {
        RewardType type;
        const char* value;
        const char* caption;
    };
    for (const Case c : {Case{RewardType::Gold, "15", "150"}, Case{RewardType::PackRare, "2", "x2"},
                         Case{RewardType::CardSpin, "1", "x1"}, Case{RewardType::Gem, "5", "5"},
                         Case{RewardType::SpinTicket, "", ""}}) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(SpinRules::SlotCaption(DataRes{c.type, "icon", c.value}), c.caption);
    }
    // The amount is the stored 15; only the caption shows it as 150.
    EXPECT_EQ(SpinRules::Amount(DataRes{RewardType::Gold, "icon", "15"}), 15);
    // Text that is only partly a number counts as 0, not as its leading 1.
    EXPECT_EQ(SpinRules::Amount(DataRes{RewardType::Gold, "icon", "1x"}), 0);
}

TEST(SpinRulesTest, TheCounterShowsSpinsBeyondTheGoalOverAFullBar) {
    EXPECT_EQ(SpinRules::CounterText(53, 50, "#F8B742"), "<color=#F8B742>53</color>/50");
    // 53 / 50 would be 1.06, so the fill stops at 1 while the text keeps the real count.
    EXPECT_FLOAT_EQ(SpinRules::CounterFill(53, 50), 1.0f);
    EXPECT_FLOAT_EQ(SpinRules::CounterFill(25, 50), 0.5f);
}
