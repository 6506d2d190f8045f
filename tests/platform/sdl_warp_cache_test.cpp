// Skewed textured quads drawn by the SDL backend on the software renderer go through copies filled
// once (SdlWarpCache): the frame must look as it did when each quad was filled as triangles
// straight onto it, the copy must be reused while the quad stays put, and replaced when the quad
// or its picture changes. Each case draws a DrawList through SdlRenderBackend::DrawFrame and
// compares it with the same quad filled by SDL_RenderGeometry directly.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/sdl/sdl_render_backend.h"

namespace platform::sdl {
namespace {

constexpr int kSize = 64;
constexpr Color32 kClear{24, 26, 33, 255};

// A picture whose texels all differ, with a transparent corner and a translucent band, so a texel
// taken from the wrong place or blended the wrong way shows.
Texture Pattern() {
    Texture t(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const auto alpha = static_cast<std::uint8_t>(x < 4 && y < 4 ? 0 : y >= 12 ? 128 : 255);
            t.SetPixel(x, y, Color32(static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16),
                                     static_cast<std::uint8_t>(255 - x * 8 - y * 4), alpha));
        }
    }
    return t;
}

render::Quad QuadAt(std::array<Vector2, 4> corners, Color32 color) {
    const std::array<Vector2, 4> uv{Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)};
    render::Quad q;
    for (std::size_t i = 0; i < 4; ++i) q[i] = render::DrawVertex{corners[i], uv[i], color};
    return q;
}

struct Frame {
    std::vector<Uint32> pixels;  // RGB888, top row first
};

Frame Read(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_RenderFlush(renderer);
    Frame f;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        f.pixels.insert(f.pixels.end(), row, row + surface->w);
    }
    return f;
}

// The largest difference of one colour channel between two frames.
int MaxDifference(const Frame& a, const Frame& b) {
    int most = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        for (int shift : {0, 8, 16}) {
            const int ca = static_cast<int>(a.pixels[i] >> shift & 0xFF), cb = static_cast<int>(b.pixels[i] >> shift & 0xFF);
            most = std::max(most, std::abs(ca - cb));
        }
    }
    return most;
}

std::size_t PixelsOtherThan(const Frame& f, Uint32 colour) {
    return static_cast<std::size_t>(std::count_if(f.pixels.begin(), f.pixels.end(), [&](Uint32 p) {
        return (p & 0xFFFFFF) != (colour & 0xFFFFFF);
    }));
}

class SdlWarpCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGB888);
        ASSERT_NE(surface, nullptr);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        backend = std::make_unique<SdlRenderBackend>(renderer, kSize, kSize, nullptr);
    }
    void TearDown() override {
        backend.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }

    Frame Draw(const render::DrawList& list) {
        backend->DrawFrame(list, kClear);
        return Read(renderer, surface);
    }
    Frame Draw(const Texture& texture, const render::Quad& quad, const Rect* clip = nullptr) {
        render::DrawList list;
        if (clip) list.PushClip(*clip);
        list.AddQuad(render::DrawSource::Of(&texture), quad);
        if (clip) list.PopClip();
        return Draw(list);
    }

    // The quad filled as triangles straight onto a frame of its own, blended and tinted by its
    // vertex colours: the look the copies must keep. The frame has a wide margin, so that what
    // passes the edges of the frame drawn is filled whole (the fill clipped at an edge can take
    // its texels a pixel off), and is cut to the size drawn.
    static Frame Reference(const Texture& texture, const render::Quad& quad, const Rect* clip = nullptr) {
        return Reference(texture, std::vector<render::Quad>{quad}, clip);
    }
    static Frame Reference(const Texture& texture, const std::vector<render::Quad>& quads, const Rect* clip = nullptr) {
        constexpr int kMargin = 64, kWide = kSize + 2 * kMargin;
        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWide, kWide, 32, SDL_PIXELFORMAT_RGB888);
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
        SDL_SetRenderDrawColor(r, kClear.r, kClear.g, kClear.b, kClear.a);
        SDL_RenderClear(r);
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, texture.Width(), texture.Height(), 32,
                                                              SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < texture.Height(); ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
            for (int x = 0; x < texture.Width(); ++x) {
                const Color32 c = texture.GetPixel(x, texture.Height() - 1 - y);
                row[x] = static_cast<Uint32>(c.a) << 24 | static_cast<Uint32>(c.r) << 16 |
                         static_cast<Uint32>(c.g) << 8 | c.b;
            }
        }
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, picture);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        const SDL_Rect frame{kMargin, kMargin, kSize, kSize};
        SDL_Rect c = frame;
        if (clip) {
            const SDL_Rect inner{kMargin + static_cast<int>(clip->xMin()), kMargin + kSize - static_cast<int>(clip->yMax()),
                                 static_cast<int>(clip->width), static_cast<int>(clip->height)};
            SDL_IntersectRect(&frame, &inner, &c);
        }
        SDL_RenderSetClipRect(r, &c);
        for (const render::Quad& quad : quads) {
            SDL_Vertex v[4];
            for (std::size_t i = 0; i < 4; ++i) {
                const render::DrawVertex& d = quad[i];
                v[i] = {{kMargin + d.position.x, kMargin + kSize - d.position.y},
                        {d.color.r, d.color.g, d.color.b, d.color.a},
                        {d.uv.x, 1 - d.uv.y}};
            }
            const int indices[6] = {0, 1, 2, 0, 2, 3};
            SDL_RenderGeometry(r, t, v, 4, indices, 6);
        }
        const Frame wide = Read(r, target);
        Frame f;
        for (int y = 0; y < kSize; ++y) {
            const auto row = wide.pixels.begin() + static_cast<std::ptrdiff_t>(y + kMargin) * kWide + kMargin;
            f.pixels.insert(f.pixels.end(), row, row + kSize);
        }
        SDL_DestroyTexture(t);
        SDL_FreeSurface(picture);
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(target);
        return f;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlRenderBackend> backend;
};

TEST_F(SdlWarpCacheTest, ASkewedQuadDrawsThroughACopyAndLooksAsFilledStraight) {
    const Texture picture = Pattern();
    const Color32 white{255, 255, 255, 255};
    const Rect clip(10, 12, 30, 25);
    struct Case {
        const char* label;
        std::array<Vector2, 4> corners;
        Color32 tint;
        const Rect* clip;
    };
    const Case cases[] = {
        {"a card in perspective (narrower at the top)", {{{8, 6}, {11.5f, 50}, {47.3f, 50}, {50.6f, 6}}}, white, nullptr},
        {"rotated, fractional corners", {{{20.25f, 4.75f}, {6.5f, 40.1f}, {41.8f, 55.3f}, {55.6f, 19.9f}}}, white, nullptr},
        {"tinted and translucent", {{{8, 6}, {11.5f, 50}, {47.3f, 50}, {50.6f, 6}}}, Color32(200, 120, 60, 150), nullptr},
        {"faint", {{{8, 6}, {11.5f, 50}, {47.3f, 50}, {50.6f, 6}}}, Color32(168, 82, 97, 5), nullptr},
        {"past the right and top edges", {{{30, 30}, {33.4f, 80.2f}, {90.7f, 78.9f}, {85.1f, 29.5f}}}, white, nullptr},
        {"past the left and bottom edges", {{{-20.4f, -15.2f}, {-17.1f, 30.6f}, {25.3f, 31.2f}, {28.8f, -14.7f}}}, white, nullptr},
        {"inside a clip", {{{8, 6}, {11.5f, 50}, {47.3f, 50}, {50.6f, 6}}}, white, &clip},
        {"mirrored (corners in the other turn)", {{{50.6f, 6}, {47.3f, 50}, {11.5f, 50}, {8, 6}}}, white, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const render::Quad quad = QuadAt(c.corners, c.tint);
        const Frame drawn = Draw(picture, quad, c.clip);
        EXPECT_EQ(backend->WarpedCopyCount(), 1u) << "drawn through a copy";
        const Frame expected = Reference(picture, quad, c.clip);
        EXPECT_GT(PixelsOtherThan(expected, SDL_MapRGB(surface->format, kClear.r, kClear.g, kClear.b)), 0u);
        EXPECT_LE(MaxDifference(drawn, expected), 2) << "the same pixels, blending rounding aside";
    }
}

TEST_F(SdlWarpCacheTest, TheCopyIsReusedWhileTheQuadStaysAndReplacedWhenItOrItsPictureChanges) {
    Texture picture = Pattern();
    const Color32 white{255, 255, 255, 255};
    const render::Quad still = QuadAt({{{8, 6}, {11.5f, 50}, {47.3f, 50}, {50.6f, 6}}}, white);
    // A background that changes colour each frame keeps the backend from putting the frame back
    // (SdlFrameCache), so the quad is drawn each time.
    const auto drawWithCorner = [&](int frame) {
        render::DrawList list;
        const Color32 corner = frame % 2 ? Color32(0, 0, 0, 255) : Color32(250, 250, 250, 255);
        const float all = static_cast<float>(kSize);
        list.AddQuad(render::DrawSource::Solid(), QuadAt({{{0, 0}, {0, all}, {all, all}, {all, 0}}}, corner));
        list.AddQuad(render::DrawSource::Of(&picture), still);
        return Draw(list);
    };
    const Frame first[2] = {drawWithCorner(0), drawWithCorner(1)};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(MaxDifference(drawWithCorner(i), first[i % 2]), 0);
        EXPECT_EQ(backend->WarpedCopyCount(), 1u);
    }
    // Trembling by thousandths of a pixel (a card at rest under the physics solver) it keeps its
    // copy: the same pixels as where it rests.
    const std::size_t made = backend->WarpedCopiesMade();
    for (float tremble : {0.002f, -0.003f, 0.001f}) {
        render::Quad shaken = still;
        for (render::DrawVertex& v : shaken) v.position += Vector2(tremble, -tremble);
        EXPECT_EQ(MaxDifference(Draw(picture, shaken), Draw(picture, still)), 0) << tremble;
    }
    EXPECT_EQ(backend->WarpedCopiesMade(), made) << "no copy made for a tremble";

    // Moving by a fraction of a pixel, a few frames in a row: the copy follows, one at a time.
    for (float dx : {0.3f, 0.6f, 5.2f}) {
        render::Quad moved = still;
        for (render::DrawVertex& v : moved) v.position.x += dx;
        EXPECT_LE(MaxDifference(Draw(picture, moved), Reference(picture, moved)), 2) << dx;
        EXPECT_EQ(backend->WarpedCopyCount(), 1u) << "the copy of the old place is dropped";
    }

    // New pixels in the picture show at once.
    picture.Fill(Color32(255, 0, 0, 255));
    EXPECT_LE(MaxDifference(Draw(picture, still), Reference(picture, still)), 2);
    EXPECT_EQ(backend->WarpedCopyCount(), 1u);

    // The same quad at a place whole pixels away shares the copy; at a fraction of a pixel off
    // it needs one of its own. Drawn in order, the later over the earlier.
    const auto drawAlso = [&](Vector2 offset) {
        render::Quad other = still;
        for (render::DrawVertex& v : other) v.position += offset;
        render::DrawList list;
        list.AddQuad(render::DrawSource::Of(&picture), still);
        list.AddQuad(render::DrawSource::Of(&picture), other);
        return Draw(list);
    };
    picture = Pattern();
    drawAlso(Vector2(6, 4));
    EXPECT_EQ(backend->WarpedCopyCount(), 1u);
    const Frame two = drawAlso(Vector2(6.5f, 4.25f));
    EXPECT_EQ(backend->WarpedCopyCount(), 2u);
    render::Quad later = still;
    for (render::DrawVertex& v : later) v.position += Vector2(6.5f, 4.25f);
    EXPECT_LE(MaxDifference(two, Reference(picture, {still, later})), 2);

    Draw(render::DrawList{});
    EXPECT_EQ(backend->WarpedCopyCount(), 0u) << "nothing held for quads no longer drawn";
}

TEST_F(SdlWarpCacheTest, UprightAndMultiColouredQuadsAreNotCopied) {
    const Texture picture = Pattern();
    // A shaded quad's colours vary across it: it stays with the triangle fill.
    render::Quad shaded = QuadAt({{{8, 6}, {11.5f, 50}, {47.3f, 50}, {50.6f, 6}}}, Color32(255, 255, 255, 255));
    shaded[1].color = Color32(40, 200, 90, 255);
    EXPECT_LE(MaxDifference(Draw(picture, shaded), Reference(picture, shaded)), 2);
    EXPECT_EQ(backend->WarpedCopyCount(), 0u);

    // An upright one is a blit already.
    const render::Quad upright = QuadAt({{{8, 6}, {8, 50}, {50, 50}, {50, 6}}}, Color32(255, 255, 255, 255));
    Draw(picture, upright);
    EXPECT_EQ(backend->WarpedCopyCount(), 0u);
}

// In a letterboxed window the frame is a viewport inside the target: filling a copy switches the
// target away and back, and the quads after it must still land inside the viewport.
TEST_F(SdlWarpCacheTest, CopiesLandInsideALetterboxedViewport) {
    constexpr int kBar = 8;
    SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, kSize + 2 * kBar, kSize + 2 * kBar, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(window, nullptr);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(window);
    ASSERT_NE(r, nullptr);
    {
        SdlRenderBackend letterboxed(r, kSize, kSize, nullptr);
        letterboxed.SetViewport(kBar, kBar, kSize, kSize);
        const Texture picture = Pattern();
        const render::Quad first = QuadAt({{{8, 6}, {11.5f, 50}, {47.3f, 50}, {50.6f, 6}}}, Color32(255, 255, 255, 255));
        render::Quad second = first;
        for (render::DrawVertex& v : second) v.position += Vector2(9.5f, 7.25f);
        render::DrawList list;
        list.AddQuad(render::DrawSource::Of(&picture), first);
        list.AddQuad(render::DrawSource::Of(&picture), second);
        letterboxed.DrawFrame(list, kClear);
        EXPECT_EQ(letterboxed.WarpedCopyCount(), 2u);
        const Frame whole = Read(r, window);
        const int wide = kSize + 2 * kBar;
        Frame inside;
        std::size_t barPixels = 0;
        for (int y = 0; y < wide; ++y) {
            for (int x = 0; x < wide; ++x) {
                const Uint32 p = whole.pixels[static_cast<std::size_t>(y) * wide + x];
                if (x >= kBar && x < kBar + kSize && y >= kBar && y < kBar + kSize)
                    inside.pixels.push_back(p);
                else if ((p & 0xFFFFFF) != 0)
                    ++barPixels;
            }
        }
        EXPECT_EQ(barPixels, 0u) << "the bars stay black";
        EXPECT_LE(MaxDifference(inside, Reference(picture, {first, second})), 2) << "the second over the first";
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(window);
}

}  // namespace
}  // namespace platform::sdl
