/*
 * Checks how a banner keeps its view options and how a medium rectangle gets its pixel position
 * from them. The configuration supplies the default options; UpdateAdView replaces the current
 * ones and marks that a new view is needed, and ResetAdView returns to the defaults. The position
 * then follows from the options, the screen size and density, and the safe area. Those screen
 * values are shared through ScreenMetrics, so they are set before a position is read and reset
 * after each test.
 */
#include "services/ads/abstract_banner.h"

#include <gtest/gtest.h>

#include "fake_network_manager.h"
#include "kit_fixture.h"
#include "platform/services/screen_metrics.h"

namespace {

using platform::ScreenMetrics;
using Vexlo::Data::AdUnitConfig;
using Vexlo::Data::AdUnitPosition;
using Vexlo::Data::AdUnitSize;
using Vexlo::Data::AdUnitType;
using Vexlo::Data::AdViewOptions;

class AbstractBannerTest : public KitFixture {
protected:
    void SetUp() override { CreateKit(); }
    void TearDown() override { ScreenMetrics::Reset(); }

    // The two offsets differ and the placement and the collapsible flag are set as well, so
    // default options that swap or lose a field no longer equal the expected ones.
    static AdUnitConfig MRecConfig() {
        AdUnitConfig config = MakeAdUnitConfig("m", AdUnitType::Banner, AdUnitSize::MREC);
        config.Position = AdUnitPosition::Bottom;
        config.X = 4;
        config.Y = -8;
        config.IsCollapsible = true;
        return config;
    }
};

TEST_F(AbstractBannerTest, ViewOptionsStartAtTheConfigurationAndMarkChangesOnly) {
    auto banner = AdUnit::Create<FakeBanner>(MRecConfig());
    const AdViewOptions defaults(AdUnitPosition::Bottom, 4, -8, true);
    EXPECT_TRUE(banner->CurrentAdViewOptions.Equals(defaults));
    EXPECT_TRUE(banner->AdViewOptionsDefault().Equals(defaults));
    EXPECT_TRUE(banner->IsMRec());

    banner->UpdateAdView(defaults);  // the same options: no new view needed
    EXPECT_FALSE(banner->IsNewAdViewRequired);

    const AdViewOptions moved(AdUnitPosition::Custom, 10, 20, false);
    banner->UpdateAdView(moved);
    EXPECT_TRUE(banner->IsNewAdViewRequired);
    EXPECT_TRUE(banner->CurrentAdViewOptions.Equals(moved));

    // UpdateAdView has left the mark at true. Without clearing it, the check after ResetAdView
    // would pass even if the reset marked nothing.
    banner->IsNewAdViewRequired = false;  // as the adapter does when it creates the view
    banner->ResetAdView();
    EXPECT_TRUE(banner->IsNewAdViewRequired);
    EXPECT_TRUE(banner->CurrentAdViewOptions.Equals(defaults));
}

TEST_F(AbstractBannerTest, MRecCustomPositionPerAnchorOffsetAndSafeArea) {
    // 1080 x 2340 at 480 dpi: the medium rectangle is 900 x 750 pixels, 1 dp is 3 pixels.
    struct Case {
        const char* label;
        AdUnitPosition position;
        float x, y;            // dp
        bool supportNotch;
        platform::Rect safe;   // from the bottom-left corner
        float expectedX, expectedY;
    };
    const platform::Rect full(0, 0, 1080, 2340);
    // Results are pixels from the top-left corner, while the safe area counts from the
    // bottom-left. Bottom raised by 30 dp: x = (1080 - 900) / 2 = 90 and y = 2340 - 750 - 30 * 3 =
    // 1500. Above the home bar: y = 2340 - 100 - 750 = 1490. The narrow safe area ends at 800, so
    // x = 800 - 900 = -100, although its left inset is 100.
    const Case cases[] = {
        {"bottom raised by 30 dp", AdUnitPosition::Bottom, 0, -30, false, full, 90, 1500},
        {"custom is the offset itself", AdUnitPosition::Custom, 10, 20, false, full, 30, 60},
        {"centre", AdUnitPosition::Center, 0, 0, false, full, 90, 795},
        {"right centre", AdUnitPosition::RightCenter, 0, 0, false, full, 180, 795},
        {"top left under an 80 px notch", AdUnitPosition::TopLeft, 0, 0, true, platform::Rect(0, 0, 1080, 2260), 0, 80},
        {"notch ignored without support", AdUnitPosition::TopLeft, 0, 0, false, platform::Rect(0, 0, 1080, 2260), 0, 0},
        {"bottom right above a 100 px home bar", AdUnitPosition::BottomRight, 0, 0, true,
         platform::Rect(0, 100, 1080, 2240), 180, 1490},
        {"pushed in from the left inset", AdUnitPosition::Custom, -20, 0, true, platform::Rect(40, 0, 1000, 2340), 40, 0},
        // A safe area narrower than the ad: the right-edge clamp comes last and wins.
        {"narrow safe area", AdUnitPosition::Custom, 0, 0, true, platform::Rect(100, 0, 700, 2340), -100, 0},
    };
    ScreenMetrics::SetSize(1080, 2340);
    ScreenMetrics::SetDpi(480);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        AdUnitConfig config = MRecConfig();
        config.IsSupportNotch = c.supportNotch;
        auto mrec = AdUnit::Create<FakeBanner>(config);
        mrec->UpdateAdView(AdViewOptions(c.position, c.x, c.y, false));
        // Set after the options are stored, so the position has to use the safe area as it is at
        // the call, not as it was at the update.
        ScreenMetrics::SetSafeArea(c.safe);
        platform::Vector2 position = mrec->GetMRecCustomPosition();
        EXPECT_FLOAT_EQ(position.x, c.expectedX);
        EXPECT_FLOAT_EQ(position.y, c.expectedY);
    }
}

}  // namespace
