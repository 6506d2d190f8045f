/*
 * Checks that a background fits itself to the screen's shape when the engine first steps,
 * stretching along one axis and taking a fixed size on the other. The choice depends on width
 * divided by height, with the limit itself counted as tall.
 */
#include "framework/effects/decor/scale_background.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine.h"
#include "platform/render/screen.h"

namespace {

using platform::Vector2;

TEST(ScaleBackgroundTest, FollowsTheWidthOnWideScreensAndTheHeightOnTallOnes) {
    struct Case {
        std::string label;
        int width, height;
        // On the stretched axis the anchors run from 0 to 1 and the size is 0, meaning no
        // difference from the parent.
        Vector2 anchorMin, anchorMax, size;
    } const cases[] = {
        {"1080 x 1920 (0.5625)", 1080, 1920, {0, 0.5f}, {1, 0.5f}, {0, 4096}},
        {"1080 x 2340 (about 0.46)", 1080, 2340, {0.5f, 0}, {0.5f, 1}, {3072, 0}},
        {"exactly the limit counts as tall", 5195313, 10000000, {0.5f, 0}, {0.5f, 1}, {3072, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        platform::Engine engine;
        platform::Screen::SetSize(c.width, c.height);
        auto* rect = platform::ui::RectTransform::Create("Background");
        // Starts off centre, so the final zero position shows that the component resets it.
        rect->SetAnchoredPosition({40, -25});
        rect->gameObject().AddComponent<Tolm::ScaleBackground>();
        engine.Step(0.02);
        EXPECT_EQ(rect->AnchorMin(), c.anchorMin);
        EXPECT_EQ(rect->AnchorMax(), c.anchorMax);
        EXPECT_EQ(rect->SizeDelta(), c.size);
        EXPECT_EQ(rect->AnchoredPosition(), Vector2(0, 0));
    }
}

}  // namespace
