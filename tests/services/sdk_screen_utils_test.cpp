/*
 * Pins the screen helpers: the density used for dp conversion, the tablet, orientation and
 * small-screen checks, and the banner height limits. The tests write a density or size into the
 * shared ScreenMetrics and then call the helpers, which take no screen argument and read it from
 * there. The banner limits are plain arithmetic on their arguments and need no such set-up.
 */
#include "services/utils/sdk_screen_utils.h"

#include <gtest/gtest.h>

#include "platform/services/screen_metrics.h"
#include "services/utils/sdk_native_plugin.h"

namespace {

using platform::ScreenMetrics;

class SdkScreenUtilsTest : public ::testing::Test {
protected:
    // The metrics are static state, so without the reset one test's density or size would leak
    // into the next.
    void TearDown() override { ScreenMetrics::Reset(); }
};

TEST_F(SdkScreenUtilsTest, DpiFallbacksForOddReports) {
    struct Case {
        float reported;
        float expected;
    };
    // Zero or less gives 264, values up to and including 1 come back one and a half times as
    // large, and anything above 1, even 1.01, is used as reported.
    const Case cases[] = {{0.0f, 264.0f}, {-3.0f, 264.0f}, {0.5f, 0.75f}, {1.0f, 1.5f}, {1.01f, 1.01f}, {440.0f, 440.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reported);
        ScreenMetrics::SetDpi(c.reported);
        EXPECT_FLOAT_EQ(SdkScreenUtils::ScreenDpi(), c.expected);
    }
}

TEST_F(SdkScreenUtilsTest, DpAndPixelsRoundHalvesToEven) {
    struct Case {
        float dpi;
        float size;
        int dpToPixel;
        int pixelToDp;
    };
    // Pixels are size * dpi / 160 and dp is size * 160 / dpi. At 440 dpi, 50 gives 137.5 and
    // 18.18. The pair 137.5 -> 138 and 82.5 -> 82 proves halves go to the even neighbour, as
    // rounding up would give 83.
    const Case cases[] = {
        {160.0f, 50.0f, 50, 50},
        {440.0f, 50.0f, 138, 18},  // 137.5 -> 138; 18.18 -> 18
        {264.0f, 50.0f, 82, 30},   // 82.5 -> 82; 30.3 -> 30
        {0.0f, 50.0f, 82, 30},     // the 264 fallback
        {320.0f, 1.25f, 2, 1},     // 2.5 -> 2; 0.625 -> 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        ScreenMetrics::SetDpi(c.dpi);
        EXPECT_EQ(SdkScreenUtils::ConvertDpToPixel(c.size), c.dpToPixel);
        EXPECT_EQ(SdkScreenUtils::ConvertPixelToDp(c.size), c.pixelToDp);
    }
}

TEST_F(SdkScreenUtilsTest, ScreenShapes) {
    struct Case {
        int width, height;
        bool tablet, portrait, landscape, small;
    };
    // Tablet means longer side over shorter side below 1.65. The small-screen flag does not follow
    // the shorter side alone: 1000x1000 is small, 1000x1650 is not.
    const Case cases[] = {
        {1080, 1920, false, true, false, false},  // ratio 1.78
        {1536, 2048, true, true, false, false},   // ratio 1.33
        {2048, 1536, true, false, true, false},
        {1000, 1000, true, false, false, true},   // square: neither orientation
        {720, 1280, false, true, false, true},
        {0, 1280, false, true, false, true},      // no shorter side: never a tablet
        {1000, 1650, false, true, false, false},  // ratio exactly 1.65 is not below it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        ScreenMetrics::SetSize(c.width, c.height);
        EXPECT_EQ(SdkScreenUtils::IsTablet(), c.tablet);
        EXPECT_EQ(SdkScreenUtils::IsPortrait(), c.portrait);
        EXPECT_EQ(SdkScreenUtils::IsLandscape(), c.landscape);
        EXPECT_EQ(SdkScreenUtils::IsSmallScreen(), c.small);
    }
}

TEST_F(SdkScreenUtilsTest, AdaptiveBannerHeightLimits) {
    // The cap is 15% of the second argument, 640 * 0.15 = 96. With 200 it would be 30, below the
    // floor of 50, so the floor must be applied last.
    EXPECT_FLOAT_EQ(SdkNativePlugin::LimitBannerHeight(200.0f, 640.0f), 96.0f);
    EXPECT_FLOAT_EQ(SdkNativePlugin::LimitBannerHeight(30.0f, 640.0f), 50.0f);
    EXPECT_FLOAT_EQ(SdkNativePlugin::LimitBannerHeight(60.0f, 640.0f), 60.0f);
    EXPECT_FLOAT_EQ(SdkNativePlugin::LimitBannerHeight(200.0f, 200.0f), 50.0f);  // the floor wins
    // No plugin here: the fallback height.
    EXPECT_FLOAT_EQ(SdkNativePlugin::GetAdmobAdaptiveBannerHeight(0.0f), 50.0f);
}

} // namespace
