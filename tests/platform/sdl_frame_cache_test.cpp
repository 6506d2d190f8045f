// The SDL backend's reuse of earlier frames: a frame put back from the last one and drawn anew
// only where its commands changed, or resumed after its unchanged leading commands, shows exactly
// what drawing all its commands afresh shows.

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/render/draw_list.h"
#include "platform/sdl/sdl_render_backend.h"
#include "platform/texture.h"

namespace platform::sdl {
namespace {

constexpr int kSize = 48;
constexpr Color32 kWhite{255, 255, 255, 255};

render::Quad QuadAt(float x, float y, float w, float h, Color32 c) {
    return {render::DrawVertex{{x, y}, {0, 0}, c}, render::DrawVertex{{x, y + h}, {0, 1}, c},
            render::DrawVertex{{x + w, y + h}, {1, 1}, c}, render::DrawVertex{{x + w, y}, {1, 0}, c}};
}

// A backend drawing into its own software-rendered surface.
struct Target {
    Target() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGB888);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        backend = std::make_unique<SdlRenderBackend>(renderer, kSize, kSize, nullptr);
    }
    ~Target() {
        backend.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    Texture Draw(const render::DrawList& list, Color32 clear) {
        backend->DrawFrame(list, clear);
        return backend->ReadFrame();
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlRenderBackend> backend;
};

class SdlFrameCacheTest : public ::testing::Test {
protected:
    // Draws `list` with the long-lived backend and expects the pixels a fresh one draws.
    void DrawAndCompare(const render::DrawList& list, Color32 clear = {20, 30, 40, 255}) {
        const Texture reused = cached.Draw(list, clear);
        Target fresh;
        const Texture drawn = fresh.Draw(list, clear);
        ASSERT_EQ(reused.Width(), drawn.Width());
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                ASSERT_EQ(reused.GetPixel(x, y), drawn.GetPixel(x, y)) << "at " << x << ", " << y;
    }
    std::size_t Reused() const { return cached.backend->ReusedCommandCount(); }

    Target cached;
};

// A still background (solid, textured at its size and stretched, turned), a clip, then what the
// test moves.
render::DrawList Scene(const Texture& picture, Vector2 mover, Color32 moverColor = {250, 200, 0, 180},
                       Color32 background = {60, 90, 200, 255}) {
    render::DrawList list;
    list.AddQuad(render::DrawSource::Solid(), QuadAt(0, 0, kSize, kSize, background));
    list.AddQuad(render::DrawSource::Of(&picture), QuadAt(4, 4, 16, 16, kWhite));
    list.AddQuad(render::DrawSource::Of(&picture), QuadAt(26, 30, 19, 13, {255, 255, 255, 200}));
    render::Quad turned = QuadAt(24, 4, 16, 16, {0, 160, 60, 200});
    turned[1].position.x += 3;
    turned[2].position.x += 3;
    list.AddQuad(render::DrawSource::Solid(), turned);
    list.PushClip(Rect(0, 24, kSize, 20));
    list.AddShape(render::Shape::RoundedRect(Rect(2, 26, 30, 14), 5, {240, 240, 240, 255}));
    list.AddQuad(render::DrawSource::Panel(), QuadAt(mover.x, mover.y, 20, 20, moverColor));
    list.PopClip();
    return list;
}

Texture Picture() {
    Texture picture(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            picture.SetPixel(x, y, Color32(static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16), 90, 255));
    return picture;
}

TEST_F(SdlFrameCacheTest, AFrameLikeTheLastIsPutBackWholeAndLooksTheSame) {
    const Texture picture = Picture();
    DrawAndCompare(Scene(picture, {10, 20}));
    EXPECT_EQ(Reused(), 0u) << "nothing kept yet";
    const render::DrawList scene = Scene(picture, {10, 20});
    for (int frame = 0; frame < 3; ++frame) {
        DrawAndCompare(scene);
        EXPECT_EQ(Reused(), scene.Commands().size());
        EXPECT_EQ(cached.backend->RepairedPixelCount(), 0);
    }
}

TEST_F(SdlFrameCacheTest, AFrameIsDrawnAnewOnlyWhereItsCommandsChanged) {
    const Texture picture = Picture();
    DrawAndCompare(Scene(picture, {10, 20}));
    // The mover moves each frame (by a fraction of a pixel too), in and out of its clip, over
    // the turned quad, the stretched picture and the one at its size.
    for (Vector2 at : {Vector2{12, 20}, Vector2{12.25f, 20}, Vector2{30, 20}, Vector2{31, 26.5f}, Vector2{20, 8},
                       Vector2{2.5f, 3}, Vector2{30, 12}}) {
        DrawAndCompare(Scene(picture, at));
        const long repaired = cached.backend->RepairedPixelCount();
        EXPECT_GT(repaired, 0) << "at " << at.x << ", " << at.y;
        EXPECT_LT(repaired, kSize * kSize / 2) << "at " << at.x << ", " << at.y;
    }
    // A change of colour alone is a change too.
    DrawAndCompare(Scene(picture, {30, 12}, {250, 200, 0, 181}));
    EXPECT_GT(cached.backend->RepairedPixelCount(), 0);
    // A change across the screen draws the frame whole.
    DrawAndCompare(Scene(picture, {30, 12}, {250, 200, 0, 181}, {61, 90, 200, 255}));
    EXPECT_EQ(cached.backend->RepairedPixelCount(), -1);
    EXPECT_EQ(Reused(), 0u);
}

TEST_F(SdlFrameCacheTest, AChangeAcrossTheScreenIsDrawnOverItsUnchangedLeadingCommandsPutBack) {
    const Texture picture = Picture();
    const render::DrawList still = Scene(picture, {10, 20});
    const std::size_t before = still.Commands().size();
    // A full-screen veil over the scene, fading in.
    auto veiled = [&](std::uint8_t alpha) {
        render::DrawList list = Scene(picture, {10, 20});
        list.AddQuad(render::DrawSource::Solid(), QuadAt(0, 0, kSize, kSize, {0, 0, 0, alpha}));
        return list;
    };
    DrawAndCompare(veiled(10));
    DrawAndCompare(veiled(20));
    for (std::uint8_t alpha : {30, 40, 50}) {
        DrawAndCompare(veiled(alpha));
        EXPECT_EQ(cached.backend->RepairedPixelCount(), -1);
        EXPECT_EQ(Reused(), before) << "alpha " << int(alpha);
    }
}

TEST_F(SdlFrameCacheTest, ARepaintedTextureOrANewClearColourIsDrawnAgain) {
    Texture picture = Picture();
    const render::DrawList scene = Scene(picture, {10, 20});
    for (int i = 0; i < 3; ++i) DrawAndCompare(scene);
    ASSERT_EQ(Reused(), scene.Commands().size());

    // The same commands, new pixels behind two of them: drawn whole, as the stretched one needs
    // a scaled copy of the new pixels.
    picture.SetPixel(3, 3, {0, 0, 0, 255});
    DrawAndCompare(scene);
    EXPECT_EQ(cached.backend->RepairedPixelCount(), -1);
    DrawAndCompare(scene);
    EXPECT_EQ(Reused(), scene.Commands().size());

    DrawAndCompare(scene, {90, 0, 0, 255});
    EXPECT_EQ(Reused(), 0u);
    EXPECT_EQ(cached.backend->RepairedPixelCount(), -1);
}

TEST_F(SdlFrameCacheTest, AFramePutBackWithAPictureDrawnStretchedIsDrawnAfreshOnceItCanHaveItsScaledCopy) {
    Texture picture(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            picture.SetPixel(x, y, Color32(static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16), 90, 255));
    // Eight sizes spend the picture's scaled copies; a ninth size is then drawn stretched.
    render::DrawList many;
    for (int i = 0; i < 8; ++i)
        many.AddQuad(render::DrawSource::Of(&picture), QuadAt(static_cast<float>(i), 0, 20.f + i, 20.f + i, kWhite));
    cached.Draw(many, {0, 0, 0, 255});
    render::DrawList one;
    one.AddQuad(render::DrawSource::Of(&picture), QuadAt(2, 2, 37, 37, kWhite));
    const Texture stretched = cached.Draw(one, {0, 0, 0, 255});
    // Clipped to a damaged area, SDL stretches a picture from another start: a frame with one
    // drawn stretched is drawn whole, however little changed.
    for (float x : {0.f, 1.f}) {
        render::DrawList moving = one;
        moving.AddQuad(render::DrawSource::Solid(), QuadAt(x, 44, 2, 2, {255, 0, 0, 255}));
        cached.Draw(moving, {0, 0, 0, 255});
    }
    EXPECT_EQ(cached.backend->RepairedPixelCount(), -1);
    // Put back frame after frame, until the eight copies have gone unused long enough to be
    // dropped: the ninth size then gets its copy and the frame is drawn with it.
    for (int frame = 0; frame < 300; ++frame) cached.Draw(one, {0, 0, 0, 255});
    DrawAndCompare(one, {0, 0, 0, 255});
    Target fresh;
    EXPECT_NE(fresh.Draw(one, {0, 0, 0, 255}).GetPixels(0, 0, kSize, kSize),
              stretched.GetPixels(0, 0, kSize, kSize))
        << "the stretched and the copied picture differ, or this shows nothing";
}

}  // namespace
}  // namespace platform::sdl
