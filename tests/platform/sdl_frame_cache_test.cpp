// The SDL backend's reuse of a frame's unchanged leading commands: a frame put back from the kept
// copy shows exactly what drawing all its commands afresh shows, and only commands that stayed
// the same (in every value and texture version) since the copy are put back.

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

// A still background (solid, textured, turned), a clip, then what the test moves.
render::DrawList Scene(const Texture& picture, float moverX, Color32 moverColor = {250, 200, 0, 180},
                       Color32 background = {60, 90, 200, 255}) {
    render::DrawList list;
    list.AddQuad(render::DrawSource::Solid(), QuadAt(0, 0, kSize, kSize, background));
    list.AddQuad(render::DrawSource::Of(&picture), QuadAt(4, 4, 16, 16, kWhite));
    render::Quad turned = QuadAt(24, 4, 16, 16, {0, 160, 60, 200});
    turned[1].position.x += 3;
    turned[2].position.x += 3;
    list.AddQuad(render::DrawSource::Solid(), turned);
    list.PushClip(Rect(0, 24, kSize, 20));
    list.AddShape(render::Shape::RoundedRect(Rect(2, 26, 30, 14), 5, {240, 240, 240, 255}));
    list.AddQuad(render::DrawSource::Panel(), QuadAt(moverX, 20, 20, 20, moverColor));
    list.PopClip();
    return list;
}

TEST_F(SdlFrameCacheTest, AFrameLikeTheLastIsPutBackWholeAndLooksTheSame) {
    const Texture picture(16, 16, {200, 40, 40, 255});
    DrawAndCompare(Scene(picture, 10));
    EXPECT_EQ(Reused(), 0u) << "nothing kept yet";
    const render::DrawList scene = Scene(picture, 10);
    DrawAndCompare(scene);
    EXPECT_EQ(Reused(), 0u) << "kept now that it was drawn twice";
    DrawAndCompare(scene);
    EXPECT_EQ(Reused(), scene.Commands().size());
    DrawAndCompare(scene);
    EXPECT_EQ(Reused(), scene.Commands().size());
}

TEST_F(SdlFrameCacheTest, OnlyTheCommandsBeforeTheFirstChangeArePutBack) {
    const Texture picture(16, 16, {200, 40, 40, 255});
    const render::DrawList still = Scene(picture, 10);
    const std::size_t beforeMover = still.Commands().size() - 2;  // the panel batch, then the pop
    DrawAndCompare(still);
    // The mover moves each frame (by a fraction of a pixel too): what comes before it is put back.
    for (float x : {12.f, 12.25f, 30.f, 31.f}) {
        DrawAndCompare(Scene(picture, x));
        EXPECT_EQ(Reused(), x == 12.f ? 0u : beforeMover) << "at x " << x;
    }
    // A change of colour alone is a change too, and a change at the start puts nothing back.
    DrawAndCompare(Scene(picture, 31, {250, 200, 0, 181}));
    EXPECT_EQ(Reused(), beforeMover);
    DrawAndCompare(Scene(picture, 31, {250, 200, 0, 180}, {61, 90, 200, 255}));
    EXPECT_EQ(Reused(), 0u);
}

TEST_F(SdlFrameCacheTest, ARepaintedTextureOrANewClearColourIsDrawnAgain) {
    Texture picture(16, 16, {200, 40, 40, 255});
    const render::DrawList scene = Scene(picture, 10);
    for (int i = 0; i < 3; ++i) DrawAndCompare(scene);
    ASSERT_EQ(Reused(), scene.Commands().size());

    picture.SetPixel(3, 3, {0, 0, 0, 255});  // the same commands, new pixels behind one of them
    DrawAndCompare(scene);
    EXPECT_EQ(Reused(), 0u) << "the kept copy shows the old pixels";
    DrawAndCompare(scene);
    EXPECT_EQ(Reused(), 1u) << "kept last frame: the background, the one command before the texture";
    DrawAndCompare(scene);
    EXPECT_EQ(Reused(), scene.Commands().size());

    DrawAndCompare(scene, {90, 0, 0, 255});
    EXPECT_EQ(Reused(), 0u);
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
