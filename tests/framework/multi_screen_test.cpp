/*
 * Covers three independent helpers: telling a tablet from a phone by the screen's shape, reading a
 * rectangle's edges in world space, and merging the colours of two foldout group attributes.
 */
#include "framework/markers/multi_screen.h"

#include <gtest/gtest.h>

#include "framework/markers/colored_foldout_group_attribute.h"
#include "framework/markers/ui_extension.h"
#include "platform/engine.h"
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"

namespace {

TEST(MultiScreenTest, TabletShapeIsARatioBelow165EitherWayRound) {
    platform::Engine engine;
    struct Case {
        int width, height;
        bool tablet;
    };
    // The longer side is divided by the shorter: 2048 / 1536 is about 1.33 and a tablet, 1920 /
    // 1080 about 1.78 and not. 1650 / 1000 is exactly 1.65 and already too long.
    const Case cases[] = {{2048, 1536, true}, {1536, 2048, true}, {1920, 1080, false},
                          {1080, 1920, false}, {1650, 1000, false}, {1649, 1000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        platform::Screen::SetSize(c.width, c.height);
        EXPECT_EQ(MultiScreen::IsIPad(), c.tablet);
    }
}

TEST(UIExtensionTest, EdgesAreTheWorldCornersOfTheRectangle) {
    platform::Engine engine;
    auto* rect = platform::ui::RectTransform::Create("Panel");
    rect->SetSizeDelta({200, 100});
    // With the pivot in the lower left corner the position is the minimum edge, so the maxima are
    // 10 + 200 and 20 + 100.
    rect->SetPivot({0, 0});
    rect->SetPosition({10, 20, 0});
    EXPECT_FLOAT_EQ(UIExtension::MinX(*rect), 10);
    EXPECT_FLOAT_EQ(UIExtension::MaxX(*rect), 210);
    EXPECT_FLOAT_EQ(UIExtension::MinY(*rect), 20);
    EXPECT_FLOAT_EQ(UIExtension::MaxY(*rect), 120);
}

TEST(ColoredFoldoutGroupAttributeTest, CombiningKeepsTheLargerChannels) {
    QuarnEngine::ColoredFoldoutGroupAttribute a("Group", 0.2f, 0.9f, 0.0f, 1.0f);
    QuarnEngine::ColoredFoldoutGroupAttribute b("Group");  // channels 0 when not given
    EXPECT_FLOAT_EQ(b.A, 0.0f);
    b.R = 0.5f;
    // Each channel takes the maximum: R rises from 0.2 to 0.5, while the zeros in b leave G and A
    // as they were.
    a.CombineValuesWith(b);
    EXPECT_FLOAT_EQ(a.R, 0.5f);
    EXPECT_FLOAT_EQ(a.G, 0.9f);
    EXPECT_FLOAT_EQ(a.A, 1.0f);
}

}  // namespace
