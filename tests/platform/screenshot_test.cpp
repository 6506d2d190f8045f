// The offscreen renderer end to end: a small scene drawn with SDL's software renderer, checked at
// chosen pixels. Needs no display.

#include "platform/sdl/screenshot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace platform::ui {
namespace {

class ScreenshotTest : public testing::UiFixture {
protected:
    void SetUp() override {
        // 1080 x 1920 reference drawn at 540 x 960: canvas units are half a pixel.
        root->gameObject().AddComponent<CanvasScaler>();
        options.width = 540;
        options.height = 960;
        options.render.spritesDirectory =
            (std::filesystem::temp_directory_path() / "no-sprites-here").string();
    }
    // Colour of a screen pixel, counted from the lower-left corner.
    static Color32 At(const Texture& t, int x, int y) { return t.GetPixel(x, y); }
    static void ExpectNear(Color32 got, Color32 want, int tolerance = 3) {
        EXPECT_NEAR(got.r, want.r, tolerance);
        EXPECT_NEAR(got.g, want.g, tolerance);
        EXPECT_NEAR(got.b, want.b, tolerance);
    }

    sdl::ScreenshotOptions options;
};

TEST_F(ScreenshotTest, FixtureSceneHasItsColoursWherePlaced) {
    Image* top = Box("TopHalf", root, {0, 480}, {1080, 960});
    top->SetColor(Color::red);
    Image* centre = Box("Centre", root, {0, 0}, {200, 200});
    centre->SetColor(Color::blue);
    // Half-transparent white through a canvas group over the red half.
    Image* veil = Box("Veil", root, {-270, 480}, {400, 400});
    veil->SetColor(Color::white);
    veil->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    // A viewport clipping a green child that reaches far below it.
    RectTransform* viewport = Rect("Viewport", root, {270, -480}, {300, 300});
    viewport->gameObject().AddComponent<RectMask2D>();
    Image* inside = Box("Content", viewport, {0, -300}, {300, 900});
    inside->SetColor(Color::green);

    Result<Texture> shot = sdl::RenderOffscreen(engine, 2, options);
    ASSERT_TRUE(shot) << shot.error().message;
    ASSERT_EQ(shot->Width(), 540);
    ASSERT_EQ(shot->Height(), 960);
    ExpectNear(At(*shot, 500, 900), {255, 0, 0, 255});         // top half, right
    ExpectNear(At(*shot, 270, 480), {0, 0, 255, 255});         // centre box
    ExpectNear(At(*shot, 135, 720), {255, 128, 128, 255}, 4);  // veil over red: blended
    ExpectNear(At(*shot, 405, 240), {0, 255, 0, 255});         // inside the viewport
    Color32 clear = render::Renderer::Current().clearColor;
    ExpectNear(At(*shot, 405, 60), clear);  // content clipped below the viewport
    ExpectNear(At(*shot, 20, 20), clear);   // nothing there

    // The engine is headless again afterwards.
    EXPECT_EQ(render::Renderer::Current().Backend(), nullptr);
}

TEST_F(ScreenshotTest, TextAndPlaceholdersDrawSomething) {
    Image* card = Box("card_frame_epic", root, {0, 0}, {600, 800});
    card->SetSprite("card_frame_epic");  // no such file: a named placeholder panel
    RectTransform* labelRect = Rect("Label", root, {0, -600}, {1000, 200});
    auto* label = labelRect->gameObject().AddComponent<Text>();
    label->SetText("HELLO");
    label->SetFontSize(160);
    label->alignment = TextAnchor::MiddleCenter;
    label->SetColor(Color::white);

    Result<Texture> shot = sdl::RenderOffscreen(engine, 1, options);
    ASSERT_TRUE(shot) << shot.error().message;
    // The panel is filled with the name's colour in its middle band, away from its label.
    Color32 panel = At(*shot, 270 - 120, 480 + 150);
    ExpectNear(panel, PlaceholderColorFor("card_frame_epic"));
    // Some pixels of the text row are (nearly) white: glyphs were drawn.
    int white = 0;
    for (int x = 0; x < 540; ++x)
        for (int y = 150 - 40; y < 150 + 40; ++y)
            if (At(*shot, x, y).r > 230 && At(*shot, x, y).g > 230) ++white;
    EXPECT_GT(white, 200);
}

TEST_F(ScreenshotTest, WritesAPngFile) {
    Box("Centre", root, {0, 0}, {200, 200})->SetColor(Color::blue);
    std::filesystem::path file = std::filesystem::temp_directory_path() / "cardgame_screenshot_test.png";
    std::filesystem::remove(file);
    Status status = sdl::RenderScreenshot(engine, file.string(), 3, options);
    ASSERT_TRUE(status) << status.error().message;
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::optional<Texture> png = Texture::DecodePng(bytes);
    ASSERT_TRUE(png);
    ExpectNear(png->GetPixel(270, 480), {0, 0, 255, 255});
    std::filesystem::remove(file);

    Status bad = sdl::RenderScreenshot(engine, "/nonexistent-dir/x/shot.png", 1, options);
    EXPECT_FALSE(bad);
}

}  // namespace
}  // namespace platform::ui
