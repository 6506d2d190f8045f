#pragma once
// Geometry helpers for UI graphics: they turn rectangles in a graphic's local space into screen
// quads of a DrawList (plain, nine-sliced, filled by a fraction) and lay glyphs out on screen.

#include "platform/math/color32.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/rect.h"
#include "platform/render/draw_list.h"

namespace platform::render {

// How a filled image shows a fraction of itself.
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

struct FillSpec {
    FillMethod method = FillMethod::Radial360;
    float amount = 1;  // 0..1
    // Where the fill starts: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90 the
    // corner 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right; Radial180 the edge 0 bottom,
    // 1 left, 2 top, 3 right; Radial360 the direction 0 bottom, 1 right, 2 top, 3 left.
    int origin = 0;
    bool clockwise = true;
};

// A local rectangle with its uv rectangle.
void AddRect(DrawList& list, DrawSource source, const Matrix4x4& toScreen, const Rect& local, const Rect& uv,
             Color32 color);
// Nine slices: corners of `border` local units (left, bottom, right, top) keep their size and take
// `borderUv` of the source; edges and centre stretch. Borders wider than the rect shrink to fit.
void AddSliced(DrawList& list, DrawSource source, const Matrix4x4& toScreen, const Rect& local,
               const Rect& uv, const float border[4], const float borderUv[4], Color32 color);
// The part of the rectangle that `fill` shows.
void AddFilled(DrawList& list, DrawSource source, const Matrix4x4& toScreen, const Rect& local,
               const Rect& uv, const FillSpec& fill, Color32 color);

// A shape given in local units (rectangle, radius, border, softness) drawn upright at the
// rectangle's place on screen; lengths scale with the transform. Rotation is not followed (the
// bounding box of the turned rectangle is used): UI boxes are upright.
void AddShape(DrawList& list, const Matrix4x4& toScreen, const Shape& local);

// Multiplies two colours channel by channel, and the alpha by `alpha`.
Color32 Modulate(Color32 a, Color32 b, float alpha = 1);

}  // namespace platform::render
