/*
 * Turns a mask's padded local rectangle into an upright screen rectangle, the bounds of its four
 * transformed corners.
 */
#include "platform/ui/rect_mask_2d.h"

#include <algorithm>

#include "platform/ui/rect_transform.h"

namespace platform::ui {

Rect RectMask2D::ScreenClipRect() const {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt) return {};
    Rect local = rt->GetRect();
    local = Rect::MinMaxRect(local.xMin() + padding[0], local.yMin() + padding[1], local.xMax() - padding[2],
                             local.yMax() - padding[3]);
    // World coordinates serve as pixels without conversion, which holds on a screen-space canvas.
    Matrix4x4 m = rt->LocalToWorldMatrix();
    const Vector3 corners[4] = {{local.xMin(), local.yMin()},
                                {local.xMin(), local.yMax()},
                                {local.xMax(), local.yMax()},
                                {local.xMax(), local.yMin()}};
    // The bounds start inverted so that the first corner sets all four. A 100 x 100 mask turned by
    // 45 degrees gives a clip of about 141 x 141.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector3& c : corners) {
        Vector3 s = m.MultiplyPoint3x4(c);
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

}  // namespace platform::ui
