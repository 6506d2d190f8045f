/*
 * Checks that a level number becomes text of at least four digits: -5 reads as 0000 and 12345
 * stays whole.
 */
#include "cards/progress/tracking_data.h"

#include <gtest/gtest.h>

namespace {

TEST(TrackingDataTest, LevelIdIsPaddedToFourDigits) {
    const std::pair<int, const char*> cases[] = {
        {-5, "0000"}, {0, "0000"}, {7, "0007"}, {12, "0012"}, {1000, "1000"}, {12345, "12345"},
    };
    for (const auto& [level, text] : cases) {
        EXPECT_EQ(TrackingData::GetStrLevelId(level), text) << level;
    }
}

}  // namespace
