/*
 * Checks the frame rate display in two parts: the text made from a frame time, and the overlay the
 * component builds for itself. One engine step is enough to create the canvas and label and fill
 * in the first text. The layout numbers are derived from the screen size set beforehand.
 */
#include "framework/quality/fps_display.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/time.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"

namespace {

using platform::Engine;
using Tolm::FPSDisplay;

// 0.016 s gives 62.5 frames, shown as 62. A frame of no time shows 0 instead of dividing by zero.
// The trailing space is part of the text.
TEST(FPSDisplayTest, FormatsWholeFramesAndMillisecondsAndSurvivesAFrameOfNoTime) {
    struct Case {
        float delta;
        const char* shown;
    };
    for (const Case& c : {Case{0.016f, "62 fps/16 msec "}, Case{0.1f, "10 fps/100 msec "},
                          Case{0.0f, "0 fps/0 msec "}}) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(FPSDisplay::Format(c.delta), c.shown);
    }
}

TEST(FPSDisplayTest, BuildsATopStripOverlayAndShowsTheRealFrameTimeEvenWhilePaused) {
    Engine engine;
    // Set before the component exists, because the reference resolution, font size and strip are
    // all compared with this size.
    platform::Screen::SetSize(1080, 1920);
    auto* display = platform::ui::RectTransform::Create("FPS")->gameObject().AddComponent<FPSDisplay>();
    platform::Time::SetTimeScale(0);  // a paused game still has frames
    engine.Step(0.016);

    ASSERT_TRUE(display->fpsCanvas);
    EXPECT_EQ(display->fpsCanvas->renderMode, platform::ui::RenderMode::ScreenSpaceOverlay);
    auto* scaler = display->gameObject().GetComponent<platform::ui::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->referenceResolution, platform::Vector2(1080, 1920));

    ASSERT_TRUE(display->fpsText);
    EXPECT_EQ(display->fpsText->FontSize(), 59);  // 2 x 1920 / 65
    EXPECT_EQ(display->fpsText->alignment, platform::ui::TextAnchor::UpperRight);
    EXPECT_TRUE(display->fpsText->resizeTextForBestFit);
    EXPECT_EQ(display->fpsText->resizeTextMaxSize, 100);
    auto* strip = dynamic_cast<platform::ui::RectTransform*>(&display->fpsText->transform());
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->SizeDelta(), platform::Vector2(1080, 76));
    // Half the height is 960; less half the strip's 76, that puts its centre at 922, flush with
    // the top edge.
    EXPECT_EQ(strip->LocalPosition(), platform::Vector3(0, 922, 0));
    EXPECT_EQ(display->fpsText->GetText(), "62 fps/16 msec ");
}

}  // namespace
