#include "platform/sdl/sdl_triangle_fill.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform::sdl {
namespace {

// A vertex in SDL's fixed point: whole pixels times two, so a pixel's centre is a whole number.
struct Fixed {
    std::int64_t x, y;
};

Fixed ToFixed(const SDL_FPoint& p, SDL_Point origin) {
    // Cut toward zero, as SDL's renderer does, before it moves the vertex into the viewport.
    auto cut = [](float v) { return static_cast<std::int64_t>(std::clamp(v, -1e7f, 1e7f)); };
    return {(cut(p.x) + origin.x) * 2, (cut(p.y) + origin.y) * 2};
}

std::int64_t Cross(Fixed a, Fixed b, std::int64_t x, std::int64_t y) {
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

// Pixels on an edge belong to the triangle when the edge is a top or a left one.
bool TopLeft(Fixed a, Fixed b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {  // d > 0
    return n >= 0 ? n / d : -((-n + d - 1) / d);
}

// Where along a row an edge lets pixels in: x from `lo` to `hi`.
struct Edge {
    Fixed a, b;
    std::int64_t bias;  // 0 on a top-left edge, -1 elsewhere
    bool flip;          // an anti-clockwise triangle's edges face the other way
    // Narrows [lo, hi] to the pixels of row centre `cy` on the inner side of the edge.
    void Narrow(std::int64_t cy, std::int64_t& lo, std::int64_t& hi) const {
        // The edge function at pixel x (centre 2x + 1) is c + s * x.
        std::int64_t c = (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (1 - a.x);
        std::int64_t s = -2 * (b.y - a.y);
        if (flip) c = -c, s = -s;
        c += bias;
        if (s > 0) {
            lo = std::max(lo, -FloorDiv(c, s));  // ceil(-c / s)
        } else if (s < 0) {
            hi = std::min(hi, FloorDiv(c, -s));
        } else if (c < 0) {
            hi = lo - 1;
        }
    }
};

}  // namespace

bool CanFillTriangles(const SDL_Surface* surface) {
    if (!surface || !surface->format) return false;
    const SDL_PixelFormat* f = surface->format;
    // Red and blue in the low bytes of two halves, green between: the blend mixes red and blue
    // in one multiply.
    return f->BytesPerPixel == 4 && f->Amask == 0 && f->Gshift == 8 && f->Gloss == 0 && f->Rloss == 0 &&
           f->Bloss == 0 && ((f->Rshift == 16 && f->Bshift == 0) || (f->Rshift == 0 && f->Bshift == 16));
}

void FillTriangle(SDL_Surface* surface, const SDL_Rect& clip, SDL_Point origin, const SDL_FPoint& a,
                  const SDL_FPoint& b, const SDL_FPoint& c, Color32 color) {
    if (color.a == 0 || !CanFillTriangles(surface)) return;
    const Fixed d0 = ToFixed(a, origin), d1 = ToFixed(b, origin), d2 = ToFixed(c, origin);
    const std::int64_t area = Cross(d0, d1, d2.x, d2.y);
    if (area == 0) return;
    const bool clockwise = area > 0;
    const Edge edges[3] = {{d1, d2, TopLeft(d1, d2, clockwise) ? 0 : -1, !clockwise},
                           {d2, d0, TopLeft(d2, d0, clockwise) ? 0 : -1, !clockwise},
                           {d0, d1, TopLeft(d0, d1, clockwise) ? 0 : -1, !clockwise}};
    // Rows and columns of the bounds, within the clip and the surface.
    std::int64_t x0 = std::min({d0.x, d1.x, d2.x}) / 2, x1 = std::max({d0.x, d1.x, d2.x}) / 2;
    std::int64_t y0 = std::min({d0.y, d1.y, d2.y}) / 2, y1 = std::max({d0.y, d1.y, d2.y}) / 2;
    x0 = std::max<std::int64_t>({x0, clip.x, 0});
    y0 = std::max<std::int64_t>({y0, clip.y, 0});
    x1 = std::min<std::int64_t>({x1, static_cast<std::int64_t>(clip.x) + clip.w, surface->w});
    y1 = std::min<std::int64_t>({y1, static_cast<std::int64_t>(clip.y) + clip.h, surface->h});
    if (x0 >= x1 || y0 >= y1) return;

    const SDL_PixelFormat* f = surface->format;
    const std::uint32_t rgb = static_cast<std::uint32_t>(color.r) << f->Rshift |
                              static_cast<std::uint32_t>(color.g) << 8 |
                              static_cast<std::uint32_t>(color.b) << f->Bshift;
    const std::uint32_t alpha = color.a;
    const bool locked = SDL_MUSTLOCK(surface);
    if (locked && SDL_LockSurface(surface) != 0) return;
    for (std::int64_t y = y0; y < y1; ++y) {
        std::int64_t lo = x0, hi = x1 - 1;
        for (const Edge& e : edges) e.Narrow(2 * y + 1, lo, hi);
        if (lo > hi) continue;
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
        std::uint32_t* p = row + lo;
        const std::int64_t n = hi - lo + 1;
        if (alpha == 255) {
            std::fill_n(p, n, rgb);
            continue;
        }
        // The blend of SDL's blended blit of the triangle's picture: each channel the colour's
        // share (alpha / 256 of it) and the pixel's ((255 - alpha) / 256), each rounded down.
        const std::uint32_t inv = 255 - alpha;
        const std::uint32_t share = ((rgb & 0xff00ffu) * alpha >> 8 & 0xff00ffu) | ((rgb & 0xff00u) * alpha >> 8 & 0xff00u);
        for (std::int64_t i = 0; i < n; ++i) {
            const std::uint32_t d = p[i];
            p[i] = share + (((d & 0xff00ffu) * inv >> 8 & 0xff00ffu) | ((d & 0xff00u) * inv >> 8 & 0xff00u));
        }
    }
    if (locked) SDL_UnlockSurface(surface);
}

}  // namespace platform::sdl
