// Flat shapes: what the draw list records, how a shape rasterises (edges, gradient, border,
// soft edge, cutout), how its raster is split for drawing, and the SDL backend's pixels.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/render_backend.h"
#include "platform/render/renderer.h"
#include "platform/render/shape_raster.h"
#include "platform/render/ui_geometry.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/sdl_shape_cache.h"
#include <SDL.h>
#include "platform/ui/graphic.h"
#include "ui_fixture.h"

namespace platform::render {
namespace {

const Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};

// Pixel (x, y) of a raster of `box`, x right and y up from the box's lower-left.
Color32 At(const std::vector<Color32>& pixels, const PixelBox& box, int x, int y) {
    // Rasters are stored top row first, so y is flipped. In a 40 x 20 box, (0, 0) is the start of
    // the last row, index 19 * 40 = 760.
    return pixels[static_cast<std::size_t>(box.h - 1 - y) * box.w + x];
}

TEST(DrawListShapes, RecordsShapesAsDataAndSkipsInvisibleOnes) {
    DrawList list;
    list.AddShape(Shape::RoundedRect(Rect(0, 0, 10, 10), 3, kRed));
    list.AddShape(Shape::Circle({5, 5}, 4, kBlue));
    list.AddShape(Shape::RoundedRect(Rect(0, 0, 0, 10), 3, kRed));              // empty
    list.AddShape(Shape::RoundedRect(Rect(0, 0, 10, 10), 3, Color32(0, 0, 0, 0)));  // clear
    Shape faded = Shape::RoundedRect(Rect(0, 0, 10, 10), 3, kRed);
    faded.opacity = 0;
    list.AddShape(faded);
    // A clear fill alone is not enough to skip a shape: the border is visible. This one, the first
    // box and the circle make the three that are counted.
    list.AddShape(Shape::RoundedRect(Rect(0, 0, 10, 10), 3, Color32(0, 0, 0, 0)).WithBorder(kWhite, 1));  // outline
    ASSERT_EQ(list.ShapeCount(), 3u);
    ASSERT_EQ(list.Commands().size(), 1u) << "consecutive shapes share one batch";
    const auto& batch = std::get<ShapeBatch>(list.Commands()[0]);
    // A circle is stored as a rounded rectangle whose radius is half its side: centre 5 less
    // radius 4 gives the corner at 1, and the side is 8.
    EXPECT_EQ(batch.shapes[1].rect, Rect(1, 1, 8, 8));
    EXPECT_EQ(batch.shapes[1].radius, 4);

    NullRenderBackend null(100, 100);
    null.DrawFrame(list, {});
    EXPECT_EQ(null.LastShapeCount(), 3u);
    list.Clear();
    EXPECT_EQ(list.ShapeCount(), 0u);
}

TEST(DrawListShapes, LocalShapesScaleWithTheTransform) {
    DrawList list;
    // Scales by 2, then moves by (100, 50). Positions take both steps, so the cutout's x goes from
    // 5 to 5 * 2 + 100 = 110. Lengths take the scale alone, so the radius goes from 4 to 8.
    const Matrix4x4 toScreen = Matrix4x4::TRS({100, 50, 0}, Quaternion::identity, {2, 2, 1});
    Shape local = Shape::RoundedRect(Rect(0, 0, 20, 10), 4, kRed).WithBorder(kWhite, 1.5f);
    local.softness = 3;
    local.cutout = Rect(5, 0, 10, 10);
    // The free function converts local units to screen units before recording; the list's own
    // AddShape records the shape as given.
    AddShape(list, toScreen, local);
    const Shape& s = std::get<ShapeBatch>(list.Commands()[0]).shapes[0];
    EXPECT_EQ(s.rect, Rect(100, 50, 40, 20));
    EXPECT_FLOAT_EQ(s.radius, 8);
    EXPECT_FLOAT_EQ(s.borderWidth, 3);
    EXPECT_FLOAT_EQ(s.softness, 6);
    EXPECT_EQ(s.cutout, Rect(110, 50, 20, 20));
}

TEST(ShapeRaster, RoundedCornersGradientAndBorder) {
    const Shape shape = Shape::Gradient(Rect(0, 0, 40, 20), kRed, kBlue, 8).WithBorder(kWhite, 2);
    const PixelBox box = ShapeBounds(shape);
    // Without a soft edge the raster needs no margin, and the border lies inside the rectangle.
    ASSERT_EQ(box, (PixelBox{0, 0, 40, 20}));
    const auto pixels = RasterShape(shape, box);
    EXPECT_EQ(At(pixels, box, 0, 0).a, 0) << "the corner outside the rounding is clear";
    EXPECT_EQ(At(pixels, box, 39, 19).a, 0);
    EXPECT_EQ(At(pixels, box, 20, 0), kWhite) << "the border runs along the edge";
    EXPECT_EQ(At(pixels, box, 0, 10), kWhite);
    // The border is 2 pixels wide and fills rows 0, 1, 18 and 19, so rows 2 and 17 are the
    // outermost ones that show the gradient.
    const Color32 nearTop = At(pixels, box, 20, 17), nearBottom = At(pixels, box, 20, 2);
    EXPECT_GT(nearTop.r, 200);
    EXPECT_LT(nearTop.b, 60) << "red at the top";
    EXPECT_GT(nearBottom.b, 200);
    EXPECT_LT(nearBottom.r, 60) << "blue at the bottom";
    // The rounded edge is smoothed: some pixel of the corner is partly covered.
    bool partial = false;
    // The radius is 8, so the whole rounded part of the lower-left corner lies in these 8 x 8
    // pixels.
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) partial |= At(pixels, box, x, y).a > 0 && At(pixels, box, x, y).a < 255;
    EXPECT_TRUE(partial);
}

TEST(ShapeRaster, CircleIsRoundAndShadowFadesOut) {
    const Shape circle = Shape::Circle({10, 10}, 10, kRed);
    const PixelBox box = ShapeBounds(circle);
    const auto pixels = RasterShape(circle, box);
    EXPECT_EQ(At(pixels, box, 10, 10), kRed);
    // The middle of this pixel is (1.5, 1.5), about 12.0 from the centre and so outside the radius
    // of 10.
    EXPECT_EQ(At(pixels, box, 1, 1).a, 0);
    // The middle of this pixel is about 9.5 from the centre, just inside the edge.
    EXPECT_GT(At(pixels, box, 10, 0).a, 200) << "the edge pixel is nearly covered";

    const Shape shadow = Shape::Shadow(Rect(10, 10, 40, 40), 6, Color32(0, 0, 0, 200), 8);
    const PixelBox around = ShapeBounds(shadow);
    // The softness of 8 widens the raster on every side: the corner moves from 10 to 2 and the
    // side grows from 40 to 40 + 16 = 56.
    EXPECT_EQ(around, (PixelBox{2, 2, 56, 56})) << "the soft edge reaches past the rectangle";
    const auto soft = RasterShape(shadow, around);
    // Raster coordinates start at the box's corner (2, 2), so x = 8 is the rectangle's left edge
    // at 10, x = 28 is its middle and x = 0 is the outermost column.
    const int inside = At(soft, around, 28, 28).a, edge = At(soft, around, 8, 28).a, out = At(soft, around, 0, 28).a;
    EXPECT_EQ(inside, 200);
    EXPECT_GT(edge, 20);
    EXPECT_LT(edge, 180) << "half faded at the caster's edge";
    EXPECT_LE(out, 2) << "all but gone at the end of the soft edge";
}

TEST(ShapeRaster, PiecesCoverTheRasterOnceAndCopyOnlyOpaqueRows) {
    auto covered = [](const std::vector<RasterPiece>& pieces, const PixelBox& box) {
        // Counts how many pieces cover each pixel. Pieces use the raster's own row order, so the
        // index is not flipped as it is in At.
        std::vector<int> count(static_cast<std::size_t>(box.w) * box.h, 0);
        for (const RasterPiece& p : pieces)
            for (int y = p.y; y < p.y + p.h; ++y)
                for (int x = p.x; x < p.x + p.w; ++x) ++count[static_cast<std::size_t>(y) * box.w + x];
        return count;
    };
    // A rounded box: the opaque middle rows are one copied piece.
    const Shape box = Shape::RoundedRect(Rect(0, 0, 30, 30), 6, kRed);
    const PixelBox b = ShapeBounds(box);
    const auto pixels = RasterShape(box, b);
    const auto pieces = RasterPieces(box, b, pixels);
    const auto count = covered(pieces, b);
    // A pixel covered twice would be blended twice and a smoothed edge would come out too dark; a
    // pixel missed would leave a hole.
    EXPECT_TRUE(std::all_of(count.begin(), count.end(), [](int c) { return c == 1; }));
    // The opaque test sits in the loop condition, so blended pieces are passed over. A copied
    // piece replaces what is behind it, so a partly clear pixel in one would lose its background.
    for (const RasterPiece& p : pieces)
        for (int y = p.y; y < p.y + p.h && p.opaque; ++y)
            for (int x = p.x; x < p.x + p.w; ++x) EXPECT_EQ(pixels[static_cast<std::size_t>(y) * b.w + x].a, 255);
    EXPECT_TRUE(std::any_of(pieces.begin(), pieces.end(), [](const RasterPiece& p) { return p.opaque; }));

    // A shadow with a cutout: what is left out is clear, everything else drawn once.
    Shape shadow = Shape::Shadow(Rect(4, 0, 40, 50), 8, Color32(0, 0, 0, 160), 6);
    // The cutout starts 4 above the shadow's lower edge and is as wide as its rectangle, which
    // leaves the strip below and the soft sides.
    shadow.cutout = Rect(4, 4, 40, 50);
    const PixelBox sb = ShapeBounds(shadow);
    const auto soft = RasterShape(shadow, sb);
    const auto cut = covered(RasterPieces(shadow, sb, soft), sb);
    int skipped = 0;
    for (std::size_t i = 0; i < cut.size(); ++i) {
        // A clear pixel may be drawn or left out, but a visible one may not be left out.
        EXPECT_LE(cut[i], 1);
        if (cut[i] == 0) {
            ++skipped;
            EXPECT_EQ(soft[i].a, 0) << "only clear pixels are skipped";
        }
    }
    // Keeps the test from passing when nothing is skipped. The cutout alone clears 40 * 50 = 2000
    // pixels.
    EXPECT_GT(skipped, 500);
}

// The fixture supplies the engine, the root and a Rect helper. That helper hides the Rect type
// inside these tests, so shapes there spell out platform::Rect.
class ShapeDrawingTest : public platform::ui::testing::UiFixture {};

// A graphic that draws whatever shapes it is given.
class ShapeGraphic : public ui::Graphic {
public:
    // Shapes are in the graphic's local units and drawn in this order, later ones on top.
    std::vector<Shape> shapes;
    void Draw(ui::UiDrawContext& ctx) override {
        for (const Shape& s : shapes) AddShape(ctx.list, ctx.toScreen, s);
    }
};

TEST_F(ShapeDrawingTest, SoftwareBackendDrawsShapesWithEdgesAndShadows) {
    auto* graphic = Rect("Shapes", root, {0, 0}, {100, 100})->gameObject().AddComponent<ShapeGraphic>();
    // Local units of the graphic: its centre is the origin. Drawn at 540 x 960 without a scaler,
    // a unit is a pixel and the centre of the screen is (270, 480).
    graphic->shapes = {Shape::Shadow(platform::Rect(-50, -60, 100, 100), 10, Color32(0, 0, 0, 255), 8),
                       Shape::RoundedRect(platform::Rect(-50, -50, 100, 100), 20, kRed).WithBorder(kWhite, 4),
                       Shape::Circle({0, 0}, 10, kBlue)};
    sdl::ScreenshotOptions options;
    Result<Texture> shot = sdl::RenderOffscreen(engine, 1, options);
    ASSERT_TRUE(shot.ok()) << shot.error().message;
    const Color32 clear = render::Renderer::Current().clearColor;
    // Allows 3 steps per channel for rounding and blending; alpha is not compared.
    auto near = [](Color32 a, Color32 b) {
        return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
    };
    EXPECT_TRUE(near(shot->GetPixel(270, 480), kBlue)) << "the circle on top";
    EXPECT_TRUE(near(shot->GetPixel(270 + 25, 480), kRed)) << "the box's fill";
    // The border is 4 wide and covers 46 to 50 from the centre, so 48 falls in its middle.
    EXPECT_TRUE(near(shot->GetPixel(270, 480 + 48), kWhite)) << "its border";
    // The rounding's centre is 30 out on both axes, so this pixel is about 27 from it, beyond the
    // radius of 20. The shadow's rectangle ends at 40 above the centre and its fade at 48, so it
    // does not tint this pixel either.
    EXPECT_TRUE(near(shot->GetPixel(270 - 49, 480 + 49), clear)) << "its rounded corner shows the background";
    // The shadow sits 10 lower than the box and reaches down to -60, so -55 is below the box but
    // still within the shadow. Its fade ends at -68, well before the -80 checked next.
    const Color32 shade = shot->GetPixel(270, 480 - 55);
    EXPECT_LT(shade.r, clear.r) << "the shadow darkens below the box";
    EXPECT_TRUE(near(shot->GetPixel(270, 480 - 80), clear)) << "and fades out";
}

TEST(ShapeCache, ReusesALookAndStaysBoundedWhileABoxGrows) {
    // The software renderer draws into this surface in memory, so no window is needed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        // The inner block ends the cache's life before the renderer it was given is destroyed.
        constexpr std::size_t kMaxPixels = 200'000;
        sdl::SdlShapeCache cache(renderer, kMaxPixels);
        // The same look at two places is one picture.
        cache.Draw(Shape::RoundedRect(platform::Rect(10, 10, 100, 60), 12, kRed), 540, 960, 1);
        // Position is not part of what identifies a picture, so moving a shape costs no new
        // raster.
        cache.Draw(Shape::RoundedRect(platform::Rect(200, 300, 100, 60), 12, kRed), 540, 960, 1);
        EXPECT_EQ(cache.Size(), 1u);
        // A box tweened larger every frame makes a picture a frame; old ones go before memory does.
        std::size_t most = 0;
        // The sides run from 102 to 219, and all those pictures together would hold about 3.2
        // million pixels, some sixteen times the bound. The largest has 219 * 219, hence the 220 *
        // 220 allowance below.
        for (int frame = 2; frame < 120; ++frame) {
            const float side = 100.f + static_cast<float>(frame);
            cache.Draw(Shape::RoundedRect(platform::Rect(0, 0, side, side), 20, kBlue), 540, 960,
                       static_cast<std::uint64_t>(frame));
            // The peak is taken after each draw, because the final size alone would hide an
            // earlier overshoot.
            most = std::max(most, cache.Pixels());
        }
        EXPECT_LE(most, kMaxPixels + 220u * 220u) << "at most one picture over the bound";
        EXPECT_GT(cache.Size(), 1u) << "recent pictures are kept";
    }
    // The renderer draws into the surface, so it has to go first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace platform::render
