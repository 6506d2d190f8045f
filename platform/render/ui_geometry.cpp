/*
 * Turns UI rectangles in local space into screen-space quads and shapes in a DrawList. Plain,
 * sliced and straight filled images come down to AddRect, radial fills to a fan built by
 * AddSector, and both end in AddPoints, which projects the corners and works out their uvs.
 * AddShape takes another path: it projects a rounded shape's bounds and scales its measures to
 * pixels.
 */
#include "platform/render/ui_geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::render {
namespace {

// The UI lies in the local plane z = 0, and the depth of the result is dropped because order in
// the list decides what is on top.
Vector2 ToScreen(const Matrix4x4& m, Vector2 p) {
    Vector3 s = m.MultiplyPoint3x4(Vector3(p.x, p.y, 0.f));
    return {s.x, s.y};
}

// Maps p by its share of the rectangle. With x 10 and width 20, p.x = 15 is a quarter in, so a uv
// from 0.5 to 1 gives 0.625. A side of zero length takes the uv's low edge instead of dividing by
// zero.
Vector2 UvAt(const Rect& local, const Rect& uv, Vector2 p) {
    float tx = local.width != 0 ? (p.x - local.x) / local.width : 0.f;
    float ty = local.height != 0 ? (p.y - local.y) / local.height : 0.f;
    return {uv.x + uv.width * tx, uv.y + uv.height * ty};
}

// A quad from four local points (bottom-left, top-left, top-right, bottom-right order).
void AddPoints(DrawList& list, DrawSource source, const Matrix4x4& m, const Rect& local, const Rect& uv,
               const Vector2 (&p)[4], Color32 color) {
    Quad q;
    for (int i = 0; i < 4; ++i) q[i] = {ToScreen(m, p[i]), UvAt(local, uv, p[i]), color};
    list.AddQuad(source, q);
}

// The point where a ray from `c` at `angle` (radians) leaves the rectangle.
Vector2 RayToEdge(const Rect& r, Vector2 c, float angle) {
    // Takes the smallest step that reaches a side the ray is heading for; a nearly parallel side
    // is skipped to avoid dividing by almost zero. From (2, 2) in a 10 x 10 rectangle at the
    // origin, angle 0 gives t = 8 and the point (10, 2).
    float dx = std::cos(angle), dy = std::sin(angle);
    float t = INFINITY;
    if (dx > 1e-6f) t = std::min(t, (r.xMax() - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, (r.xMin() - c.x) / dx);
    if (dy > 1e-6f) t = std::min(t, (r.yMax() - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, (r.yMin() - c.y) / dy);
    if (!std::isfinite(t)) t = 0;
    // The clamp removes rounding overshoot, so uvs worked out from the point stay within the
    // picture.
    return {std::clamp(c.x + dx * t, r.xMin(), r.xMax()), std::clamp(c.y + dy * t, r.yMin(), r.yMax())};
}

// Fan of the rectangle seen from `c` between `start` and `start + sweep` (radians, signed).
void AddSector(DrawList& list, DrawSource source, const Matrix4x4& m, const Rect& local, const Rect& uv,
               Vector2 c, float start, float sweep, Color32 color) {
    if (std::fabs(sweep) < 1e-6f) return;
    // Angles to visit: the ends and every corner in between, so the fan follows the edges.
    std::vector<float> angles{start};
    const Vector2 corners[4] = {
        local.min(), {local.xMin(), local.yMax()}, local.max(), {local.xMax(), local.yMin()}};
    std::vector<float> inside;
    for (const Vector2& k : corners) {
        // A corner that coincides with the centre has no direction, as in a 90-degree fill, which
        // is seen from a corner.
        if ((k - c).sqrMagnitude() < 1e-8f) continue;
        float a = std::atan2(k.y - c.y, k.x - c.x);
        // Bring the corner's angle into the sweep's direction from the start.
        float rel = a - start;
        const float twoPi = 6.28318530718f;
        // Works relative to the start so that the jump of atan2 at 180 degrees does not matter.
        // From a start of -90 degrees, a corner at 135 is 225 ahead going counter-clockwise and
        // -135 going clockwise.
        if (sweep > 0) {
            while (rel < 0) rel += twoPi;
            while (rel >= twoPi) rel -= twoPi;
            // Strict on both sides, because the two ends of the sweep are added separately and a
            // repeat would give an empty triangle.
            if (rel > 0 && rel < sweep) inside.push_back(rel);
        } else {
            while (rel > 0) rel -= twoPi;
            while (rel <= -twoPi) rel += twoPi;
            if (rel < 0 && rel > sweep) inside.push_back(rel);
        }
    }
    // Sorted in the direction of the sweep, so neighbouring angles bound neighbouring triangles.
    // Without the corners between them, a triangle would cut straight across the rectangle's
    // corner.
    std::sort(inside.begin(), inside.end(), [&](float a, float b) { return sweep > 0 ? a < b : a > b; });
    for (float rel : inside) angles.push_back(start + rel);
    angles.push_back(start + sweep);
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        Vector2 a = RayToEdge(local, c, angles[i]), b = RayToEdge(local, c, angles[i + 1]);
        // The list takes quads, so a triangle repeats its last point; the second half of the quad
        // has no area.
        Vector2 pts[4] = {c, a, b, b};
        AddPoints(list, source, m, local, uv, pts, color);
    }
}

}  // namespace

Color32 Modulate(Color32 a, Color32 b, float alpha) {
    // Adding 127 before dividing rounds to nearest and keeps 255 neutral: 255 with 128 gives 128,
    // where 255 with 255 stays 255.
    auto mul = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x * y + 127) / 255); };
    // The extra alpha fades opacity alone and leaves the colour channels as they are, as straight
    // alpha needs.
    float al = static_cast<float>(mul(a.a, b.a)) * std::clamp(alpha, 0.f, 1.f);
    return {mul(a.r, b.r), mul(a.g, b.g), mul(a.b, b.b), static_cast<uint8_t>(std::lround(al))};
}

void AddRect(DrawList& list, DrawSource source, const Matrix4x4& m, const Rect& local, const Rect& uv,
             Color32 color) {
    Vector2 p[4] = {local.min(), {local.xMin(), local.yMax()}, local.max(), {local.xMax(), local.yMin()}};
    AddPoints(list, source, m, local, uv, p, color);
}

void AddSliced(DrawList& list, DrawSource source, const Matrix4x4& m, const Rect& local, const Rect& uv,
               const float border[4], const float borderUv[4], Color32 color) {
    // Both border arrays run left, bottom, right, top; border is in local units and borderUv in uv
    // units.
    float l = border[0], b = border[1], r = border[2], t = border[3];
    // Borders that do not fit shrink in proportion.
    if (l + r > local.width && l + r > 0) {
        // Left 30 and right 10 in a width of 20 give k = 0.5, so 15 and 5, and the middle column
        // vanishes. The uv borders keep their size, so the corner pictures are squeezed rather
        // than cropped.
        float k = local.width / (l + r);
        l *= k;
        r *= k;
    }
    if (b + t > local.height && b + t > 0) {
        float k = local.height / (b + t);
        b *= k;
        t *= k;
    }
    float xs[4] = {local.xMin(), local.xMin() + l, local.xMax() - r, local.xMax()};
    float ys[4] = {local.yMin(), local.yMin() + b, local.yMax() - t, local.yMax()};
    float us[4] = {uv.xMin(), uv.xMin() + borderUv[0], uv.xMax() - borderUv[2], uv.xMax()};
    float vs[4] = {uv.yMin(), uv.yMin() + borderUv[1], uv.yMax() - borderUv[3], uv.yMax()};
    // Corners keep their border size, edges stretch along one axis and the centre along both,
    // because positions and uvs are cut at matching lines.
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Skips columns and rows with no extent, such as those of a zero border.
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            Rect cell = Rect::MinMaxRect(xs[i], ys[j], xs[i + 1], ys[j + 1]);
            Rect cellUv = Rect::MinMaxRect(us[i], vs[j], us[i + 1], vs[j + 1]);
            AddRect(list, source, m, cell, cellUv, color);
        }
    }
}

void AddFilled(DrawList& list, DrawSource source, const Matrix4x4& m, const Rect& local, const Rect& uv,
               const FillSpec& fill, Color32 color) {
    float amount = std::clamp(fill.amount, 0.f, 1.f);
    if (amount <= 0) return;
    const float pi = 3.14159265359f;
    switch (fill.method) {
        case FillMethod::Horizontal:
        case FillMethod::Vertical: {
            bool horizontal = fill.method == FillMethod::Horizontal;
            // Rectangle and uv are cut by the same share, so the picture is revealed rather than
            // squeezed. At amount 0.25 a width of 200 shows 50, starting at 0, or at 150 when
            // origin is 1.
            Rect part = local, partUv = uv;
            if (horizontal) {
                part.width = local.width * amount;
                partUv.width = uv.width * amount;
                if (fill.origin == 1) {
                    part.x = local.xMax() - part.width;
                    partUv.x = uv.xMax() - partUv.width;
                }
            } else {
                part.height = local.height * amount;
                partUv.height = uv.height * amount;
                if (fill.origin == 1) {
                    part.y = local.yMax() - part.height;
                    partUv.y = uv.yMax() - partUv.height;
                }
            }
            AddRect(list, source, m, part, partUv, color);
            return;
        }
        case FillMethod::Radial90: {
            // A full fill needs no fan; one quad covers the rectangle.
            if (amount >= 1) return AddRect(list, source, m, local, uv, color);
            // Corner k and the angle range of the quarter seen from it (counter-clockwise from `low`).
            static const float lows[4] = {0.f, -0.5f, 1.f, 0.5f};
            int k = std::clamp(fill.origin, 0, 3);
            Vector2 c = k == 0   ? local.min()
                        : k == 1 ? Vector2(local.xMin(), local.yMax())
                        : k == 2 ? local.max()
                                 : Vector2(local.xMax(), local.yMin());
            // The table is in units of pi. Origin 1 is the top-left corner, whose quarter runs
            // from -90 to 0 degrees: at amount 0.5 it fills -90 to -45, or clockwise from 0 back
            // to -45.
            float low = lows[k] * pi, sweep = 0.5f * pi * amount;
            if (fill.clockwise)
                AddSector(list, source, m, local, uv, c, low + 0.5f * pi, -sweep, color);
            else
                AddSector(list, source, m, local, uv, c, low, sweep, color);
            return;
        }
        case FillMethod::Radial180: {
            if (amount >= 1) return AddRect(list, source, m, local, uv, color);
            static const float lows[4] = {0.f, -0.5f, 1.f, 0.5f};
            int k = std::clamp(fill.origin, 0, 3);
            // The fan's centre is the middle of a side, and the half turn faces into the
            // rectangle: origin 0 is the bottom side, sweeping 0 to 180 degrees, and origin 1 the
            // left side, sweeping -90 to 90.
            Vector2 mid = local.center();
            Vector2 c = k == 0   ? Vector2(mid.x, local.yMin())
                        : k == 1 ? Vector2(local.xMin(), mid.y)
                        : k == 2 ? Vector2(mid.x, local.yMax())
                                 : Vector2(local.xMax(), mid.y);
            float low = lows[k] * pi, sweep = pi * amount;
            if (fill.clockwise)
                AddSector(list, source, m, local, uv, c, low + pi, -sweep, color);
            else
                AddSector(list, source, m, local, uv, c, low, sweep, color);
            return;
        }
        case FillMethod::Radial360: {
            if (amount >= 1) return AddRect(list, source, m, local, uv, color);
            static const float starts[4] = {-0.5f, 0.f, 0.5f, 1.f};  // bottom, right, top, left
            float start = starts[std::clamp(fill.origin, 0, 3)] * pi;
            // A negative sweep runs clockwise. Origin 2 starts at the top, 90 degrees, so a
            // clockwise amount of 0.25 ends at 0 and fills the top-right quarter.
            float sweep = 2 * pi * amount * (fill.clockwise ? -1.f : 1.f);
            AddSector(list, source, m, local, uv, local.center(), start, sweep, color);
            return;
        }
    }
}

void AddShape(DrawList& list, const Matrix4x4& toScreen, const Shape& local) {
    const Rect& r = local.rect;
    // A Shape holds an upright rectangle, so the projected corners are reduced to their bounds;
    // all four are needed because a turn or flip can make any of them the extreme.
    const Vector2 corners[4] = {ToScreen(toScreen, r.min()), ToScreen(toScreen, {r.xMin(), r.yMax()}),
                                ToScreen(toScreen, r.max()), ToScreen(toScreen, {r.xMax(), r.yMin()})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vector2& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    // Screen pixels per local unit, from the longer side's change (uniform UI scaling).
    const float scale = r.width >= r.height ? (r.width > 0 ? (x1 - x0) / r.width : 1.f)
                                            : (r.height > 0 ? (y1 - y0) / r.height : 1.f);
    // Starts from a copy so that colours and other fields without a length pass through unchanged.
    Shape s = local;
    s.rect = Rect::MinMaxRect(x0, y0, x1, y1);
    if (local.cutout.width > 0 && local.cutout.height > 0) {
        const Vector2 a = ToScreen(toScreen, local.cutout.min()), b = ToScreen(toScreen, local.cutout.max());
        // Min and max are taken again because a mirrored transform swaps the two corners.
        s.cutout = Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    }
    // These lengths must follow the rectangle's scale: a 100 x 20 shape drawn 200 pixels wide has
    // scale 2, so a radius of 6 becomes 12 pixels.
    s.radius *= scale;
    s.borderWidth *= scale;
    s.softness *= scale;
    list.AddShape(s);
}

}  // namespace platform::render
