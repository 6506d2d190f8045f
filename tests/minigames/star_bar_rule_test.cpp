// The countdown bar's rules: stars by the time left, the time text.

#include "minigames/star_bar_rule.h"

#include <gtest/gtest.h>

namespace {

TEST(StarBarRuleTest, StarsFollowTheTimeLeftAndNeverDropBelowOne) {
    // Thresholds are shares of the total time: of 60 seconds they are 12, 30 and 48. Reaching one
    // exactly counts, so 48.0 gives three stars and 47.9 two.
    const std::vector<float> thresholds{0.2f, 0.5f, 0.8f};
    struct Case {
        float left;
        int32_t stars;
    };
    const Case cases[] = {{60.0f, 3}, {48.0f, 3}, {47.9f, 2}, {30.0f, 2}, {29.9f, 1}, {12.0f, 1}, {0.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        EXPECT_EQ(StarBarRule::StarCount(c.left, 60.0f, thresholds), c.stars);
    }
    // A total of zero leaves no share to compute, so the minimum of one star applies.
    EXPECT_EQ(StarBarRule::StarCount(10.0f, 0.0f, thresholds), 1);  // no total time
    EXPECT_EQ(StarBarRule::StarCount(10.0f, 60.0f, {}), 1);
}

TEST(StarBarRuleTest, TimeTextShowsMinutesAndSecondsOnly) {
    struct Case {
        int32_t seconds;
        const char* text;
    };
    // Whole hours drop out, so 3661 shows 01:01, and negative time shows as zero.
    const Case cases[] = {{60, "01:00"}, {59, "00:59"}, {0, "00:00"}, {125, "02:05"}, {3600, "00:00"}, {3661, "01:01"}, {-5, "00:00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(StarBarRule::FormatTime(c.seconds), c.text);
    }
}

}  // namespace
