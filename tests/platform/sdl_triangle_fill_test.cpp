// The SDL backend's own fill of one-colour triangles: the pixels SDL's software renderer draws
// for the same triangle, opaque or blended, under a clip and in a moved viewport.

#include "platform/sdl/sdl_triangle_fill.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

namespace platform::sdl {
namespace {

constexpr int kSize = 64;

struct Surface {
    Surface() : surface(SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGB888)) {
        // A pattern under the triangles, for the blend to show.
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                At(x, y) = static_cast<Uint32>((x * 37 + y * 11) & 0xff) << 16 | static_cast<Uint32>((x * y) & 0xff) << 8 |
                           static_cast<Uint32>((y * 53) & 0xff);
    }
    ~Surface() { SDL_FreeSurface(surface); }
    Uint32& At(int x, int y) {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch)[x];
    }
    SDL_Surface* surface;
};

TEST(SdlTriangleFillTest, FillsThePixelsSdlsFillDraws) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-30.f, 95.f), fraction(0.f, 1.f);
    std::uniform_int_distribution<int> channel(0, 255), side(0, kSize);
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        SDL_FPoint v[3];
        for (SDL_FPoint& p : v) p = {place(random), place(random)};
        if (round % 5 == 0) v[2] = {v[1].x, v[0].y};  // a flat edge, as a quad's triangles have
        if (round % 7 == 0) v[1].x = v[0].x + 0.4f;   // a sliver
        const Uint8 alpha = round % 3 == 0 ? 255 : static_cast<Uint8>(channel(random));
        const Color32 color(static_cast<Uint8>(channel(random)), static_cast<Uint8>(channel(random)),
                            static_cast<Uint8>(channel(random)), alpha);
        const SDL_Rect viewport = round % 4 == 0 ? SDL_Rect{5, 9, 50, 40} : SDL_Rect{0, 0, kSize, kSize};
        SDL_Rect clip{side(random) / 2, side(random) / 2, side(random), side(random)};
        const bool clipped = round % 2 == 0;

        Surface sdl, ours;
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdl.surface);
        ASSERT_NE(renderer, nullptr);
        SDL_RenderSetViewport(renderer, &viewport);
        if (clipped) SDL_RenderSetClipRect(renderer, &clip);
        SDL_SetRenderDrawBlendMode(renderer, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const SDL_Color c{color.r, color.g, color.b, color.a};
        SDL_Vertex vertices[3];
        for (int i = 0; i < 3; ++i) vertices[i] = {v[i], c, {0, 0}};
        SDL_RenderGeometry(renderer, nullptr, vertices, 3, nullptr, 0);
        SDL_DestroyRenderer(renderer);

        // The clip in surface pixels: the viewport, and within it the clip.
        SDL_Rect within = viewport;
        if (clipped) {
            const SDL_Rect moved{clip.x + viewport.x, clip.y + viewport.y, clip.w, clip.h};
            if (!SDL_IntersectRect(&within, &moved, &within)) within = {0, 0, 0, 0};
        }
        FillTriangle(ours.surface, within, {viewport.x, viewport.y}, v[0], v[1], v[2], color);
        // Opaque pixels exactly; blended ones within SDL's rounding, which depends on the blit
        // routine SDL picks for the processor (the same pixels are covered either way).
        const int tolerance = alpha == 255 ? 0 : 2;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                for (int shift : {0, 8, 16}) {
                    const int mine = static_cast<int>(ours.At(x, y) >> shift & 0xff);
                    const int theirs = static_cast<int>(sdl.At(x, y) >> shift & 0xff);
                    ASSERT_LE(std::abs(mine - theirs), tolerance) << "at " << x << ", " << y << " channel " << shift / 8;
                }
    }
}

}  // namespace
}  // namespace platform::sdl
