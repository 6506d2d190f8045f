/*
 * Rasterises rounded rectangles on the CPU and plans how to draw the result cheaply. The steps
 * build on one another: SnapToPixels fixes the shape to the pixel grid, ShapeBounds gives the box
 * it touches, RasterShape fills that box, and RasterPieces splits the pixels into copied and
 * blended parts. ShapeLookKey names the look of a snapped shape without its position, so equal
 * looks can share a raster. Screen y runs up while raster rows run down, so the code flips between
 * the two.
 */
#include "platform/render/shape_raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::render {
namespace {

// Signed distance from (px, py) to a rounded box centred at the origin with half size (hx, hy)
// and corner radius r: negative inside.
float RoundedBoxDistance(float px, float py, float hx, float hy, float r) {
    // Measures against the box shrunk by r and takes r off at the end, which rounds the corners.
    // With half size 10 and r = 2, the point (12, 0) gives qx = 4 and qy = -8, so the distance is
    // 4 - 2 = 2; the centre gives -8 - 2 = -10.
    float qx = std::abs(px) - (hx - r), qy = std::abs(py) - (hy - r);
    float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
    return outside + std::min(std::max(qx, qy), 0.f) - r;
}

float Smooth(float t) {
    t = std::clamp(t, 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

// The result depends on the order of the values, so width and height must be mixed in a fixed
// order.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}

// Hashes the exact bit pattern; memcpy is the defined way to read a float's bits as an integer.
std::uint64_t Bits(float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

std::uint64_t Packed(Color32 c) {
    return static_cast<std::uint64_t>(c.r) << 24 | static_cast<std::uint64_t>(c.g) << 16 |
           static_cast<std::uint64_t>(c.b) << 8 | c.a;
}

}  // namespace

Shape SnapToPixels(const Shape& shape) {
    Shape s = shape;
    // Edges are rounded, not position and size, so two shapes sharing an edge still meet. Edges at
    // 0.4 and 10.6 become 0 and 11.
    float x0 = std::round(shape.rect.xMin()), y0 = std::round(shape.rect.yMin());
    float x1 = std::round(shape.rect.xMax()), y1 = std::round(shape.rect.yMax());
    // The max turns an inverted rectangle into an empty one instead of giving it a negative size.
    s.rect = Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
    // A radius over half the shorter side would make corners overlap: on a 40 x 10 shape, 20
    // becomes 5.
    s.radius = std::clamp(shape.radius, 0.f, std::min(s.rect.width, s.rect.height) * 0.5f);
    s.borderWidth = std::max(0.f, shape.borderWidth);
    s.softness = std::max(0.f, shape.softness);
    if (shape.cutout.width > 0 && shape.cutout.height > 0) {
        float cx0 = std::round(shape.cutout.xMin()), cy0 = std::round(shape.cutout.yMin());
        float cx1 = std::round(shape.cutout.xMax()), cy1 = std::round(shape.cutout.yMax());
        s.cutout = Rect::MinMaxRect(cx0, cy0, std::max(cx0, cx1), std::max(cy0, cy1));
    } else {
        s.cutout = Rect();
    }
    return s;
}

PixelBox ShapeBounds(const Shape& shape) {
    // Rounded up so that the fade's last partial pixel is inside the box: a softness of 2.5 grows
    // each side by 3.
    int grow = static_cast<int>(std::ceil(shape.softness));
    int x0 = static_cast<int>(std::floor(shape.rect.xMin())) - grow;
    int y0 = static_cast<int>(std::floor(shape.rect.yMin())) - grow;
    int x1 = static_cast<int>(std::ceil(shape.rect.xMax())) + grow;
    int y1 = static_cast<int>(std::ceil(shape.rect.yMax())) + grow;
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

std::uint64_t ShapeLookKey(const Shape& s) {
    std::uint64_t key = 0x5A4E;
    for (float f : {s.rect.width, s.rect.height, s.radius, s.borderWidth, s.softness}) key = Mix(key, Bits(f));
    for (Color32 c : {s.top, s.bottom, s.border}) key = Mix(key, Packed(c));
    // The cutout enters relative to the rectangle, so moving both together keeps the key. One
    // without area is left out, just as RasterShape ignores it.
    if (s.cutout.width > 0 && s.cutout.height > 0)
        for (float f : {s.cutout.x - s.rect.x, s.cutout.y - s.rect.y, s.cutout.width, s.cutout.height})
            key = Mix(key, Bits(f));
    return key;
}

std::vector<Color32> RasterShape(const Shape& s, const PixelBox& box) {
    std::vector<Color32> out(static_cast<std::size_t>(box.w) * static_cast<std::size_t>(box.h));
    const float hx = s.rect.width * 0.5f, hy = s.rect.height * 0.5f;
    if (hx <= 0 || hy <= 0) return out;
    const float cx = s.rect.x + hx, cy = s.rect.y + hy;
    // Clamped here too, because the distance function needs a radius no larger than either half
    // size.
    const float r = std::clamp(s.radius, 0.f, std::min(hx, hy));
    const float soft = s.softness;
    const bool border = s.borderWidth > 0 && s.border.a > 0;
    const bool cut = s.cutout.width > 0 && s.cutout.height > 0;
    const float chx = s.cutout.width * 0.5f, chy = s.cutout.height * 0.5f;
    const float ccx = s.cutout.x + chx, ccy = s.cutout.y + chy, cr = std::clamp(s.radius, 0.f, std::min(chx, chy));
    for (int row = 0; row < box.h; ++row) {
        // Screen y of this row's pixel centres (rows run from the top).
        const float py = static_cast<float>(box.y + box.h - 1 - row) + 0.5f;
        const float t = std::clamp((s.rect.yMax() - py) / s.rect.height, 0.f, 1.f);  // 0 top, 1 bottom
        const Color fill = Color::Lerp(Color(s.top), Color(s.bottom), t);
        Color32* line = out.data() + static_cast<std::size_t>(row) * box.w;
        for (int col = 0; col < box.w; ++col) {
            const float px = static_cast<float>(box.x + col) + 0.5f;
            const float d = RoundedBoxDistance(px - cx, py - cy, hx, hy, r);
            // A hard edge fades over one pixel: a centre right on the edge (d = 0) is half
            // covered. A soft one fades from d = -soft to d = +soft, so with softness 4 coverage
            // is 1 at -4, 0.5 at 0 and 0 at 4.
            float coverage = soft > 0 ? 1 - Smooth((d + soft) / (2 * soft)) : std::clamp(0.5f - d, 0.f, 1.f);
            // The cutout's distance is used with the opposite sign, so coverage falls to 0 inside
            // it. Its corners reuse the shape's radius, limited to the cutout's own half size.
            if (cut) coverage *= std::clamp(0.5f + RoundedBoxDistance(px - ccx, py - ccy, chx, chy, cr), 0.f, 1.f);
            if (coverage <= 0) continue;
            Color c = fill;
            // The border lies inside the shape's edge. With width 3, the band is 1 down to d =
            // -2.5, one half at d = -3 and 0 from d = -3.5.
            if (border) {
                // 1 in the border band, 0 inside it, blended across one pixel.
                const float band = std::clamp(0.5f + d + s.borderWidth, 0.f, 1.f);
                if (band > 0) {
                    const Color b = Color(s.border);
                    // Mix premultiplied, so a transparent fill does not darken the border's edge.
                    const float a = c.a * (1 - band) + b.a * band;
                    if (a > 0) {
                        // Dividing by a goes back to straight alpha: an opaque border at band 0.5
                        // over a clear fill gives the border's full colour at alpha 0.5.
                        c = Color((c.r * c.a * (1 - band) + b.r * b.a * band) / a,
                                  (c.g * c.a * (1 - band) + b.g * b.a * band) / a,
                                  (c.b * c.a * (1 - band) + b.b * b.a * band) / a, a);
                    } else {
                        c = Color(0, 0, 0, 0);
                    }
                }
            }
            c.a *= coverage;
            line[col] = Color32(c);
        }
    }
    return out;
}

std::vector<RasterPiece> RasterPieces(const Shape& s, const PixelBox& box, const std::vector<Color32>& pixels) {
    std::vector<RasterPiece> pieces;
    if (box.w <= 0 || box.h <= 0) return pieces;
    if (s.cutout.width > 0 && s.cutout.height > 0) {
        // The cutout's middle band (rows clear of its round corners, one pixel in from its sides
        // for the smoothed edge) shows nothing.
        const float r = std::clamp(s.radius, 0.f, std::min(s.cutout.width, s.cutout.height) * 0.5f);
        // Columns count from the box's left side, rounded inwards so that no partly covered column
        // falls in the skipped part.
        int left = static_cast<int>(std::ceil(s.cutout.xMin() + 1)) - box.x;
        int right = static_cast<int>(std::floor(s.cutout.xMax() - 1)) - box.x;
        // Rows count down from the box's top, so the cutout's upper edge gives top. With box y 0
        // and height 20, a cutout from y 4 to 16 and r = 2 give top 7 and bottom 13.
        int top = box.y + box.h - static_cast<int>(std::floor(s.cutout.yMax() - r - 1));
        int bottom = box.y + box.h - static_cast<int>(std::ceil(s.cutout.yMin() + r + 1));
        // Each upper bound is clamped from its lower one, so the sizes below cannot be negative
        // even when the cutout reaches past the box.
        left = std::clamp(left, 0, box.w), right = std::clamp(right, left, box.w);
        top = std::clamp(top, 0, box.h), bottom = std::clamp(bottom, top, box.h);
        if (right > left && bottom > top) {
            auto add = [&](int x, int y, int w, int h) {
                if (w > 0 && h > 0) pieces.push_back({x, y, w, h, false});
            };
            // Full-width strips above and below, and the two sides between them, cover the box
            // without overlap, so no pixel is blended twice.
            add(0, 0, box.w, top);
            add(0, top, left, bottom - top);
            add(right, top, box.w - right, bottom - top);
            add(0, bottom, box.w, box.h - bottom);
            return pieces;
        }
    }
    // The longest run of rows that are opaque throughout.
    int bestStart = 0, bestLength = 0;
    // Just one run is kept, the longest. The strict comparison keeps the topmost of equal runs,
    // and a run of 3 ending at row 7 starts at row 5.
    for (int row = 0, run = 0; row < box.h; ++row) {
        const Color32* line = pixels.data() + static_cast<std::size_t>(row) * box.w;
        const bool opaque = std::all_of(line, line + box.w, [](Color32 c) { return c.a == 255; });
        run = opaque ? run + 1 : 0;
        if (run > bestLength) bestLength = run, bestStart = row - run + 1;
    }
    // Without a fully opaque row, as with a translucent fill, the whole raster is blended as one
    // piece.
    if (bestLength == 0) return {{0, 0, box.w, box.h, false}};
    if (bestStart > 0) pieces.push_back({0, 0, box.w, bestStart, false});
    pieces.push_back({0, bestStart, box.w, bestLength, true});
    const int after = bestStart + bestLength;
    if (after < box.h) pieces.push_back({0, after, box.w, box.h - after, false});
    return pieces;
}

}  // namespace platform::render
