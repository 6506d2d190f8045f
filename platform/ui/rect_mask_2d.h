#pragma once
// RectMask2D: clips its children to its rectangle, for drawing and for the pointer (a scroll
// view's viewport). Clips nest: inside two masks only their overlap shows. The clip is the
// rectangle's screen bounds, so a rotated mask clips to its bounding box.

#include "platform/component.h"
#include "platform/math/rect.h"

namespace platform::ui {

class RectMask2D : public Component {
public:
    // Extra inset in local units (left, bottom, right, top), 0 by default.
    float padding[4] = {0, 0, 0, 0};

    // The clip rectangle in screen pixels.
    Rect ScreenClipRect() const;
};

}  // namespace platform::ui
