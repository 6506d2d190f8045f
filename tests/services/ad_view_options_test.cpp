/*
 * Pins down that AdViewOptions::Equals compares the position, both coordinates and the final flag
 * with no tolerance, by altering one argument at a time.
 */
#include "services/data/ad_view_options.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Vexlo::Data::AdUnitPosition;
using Vexlo::Data::AdViewOptions;

TEST(AdViewOptionsTest, EqualsComparesEveryFieldExactly) {
    const AdViewOptions base(AdUnitPosition::Custom, 10.0f, 20.0f, true);
    EXPECT_TRUE(base.Equals(AdViewOptions(AdUnitPosition::Custom, 10.0f, 20.0f, true)));
    EXPECT_FALSE(base.Equals(AdViewOptions(AdUnitPosition::Custom, 10.0f, 20.0f, false)));
    EXPECT_FALSE(base.Equals(AdViewOptions(AdUnitPosition::Bottom, 10.0f, 20.0f, true)));
    // nextafter gives the closest float above 10 and, on the next line, below 20, so even the
    // smallest difference must count.
    EXPECT_FALSE(base.Equals(AdViewOptions(AdUnitPosition::Custom, std::nextafter(10.0f, 11.0f), 20.0f, true)));
    EXPECT_FALSE(base.Equals(AdViewOptions(AdUnitPosition::Custom, 10.0f, std::nextafter(20.0f, 0.0f), true)));
}

} // namespace
