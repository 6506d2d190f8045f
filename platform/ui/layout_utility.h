#pragma once
// LayoutUtility: the layout sizes of a rectangle, from the layout elements on its object.
//
// Among the enabled ILayoutElement components of the object, the one of highest priority that
// gives a value (>= 0) decides; none gives the default (0 for min and preferred, 0 for flexible).
// The preferred size is never below the min size. Inputs must have been calculated first (the
// rebuilder does that); text and images answer at any time.

#include "platform/ui/rect_transform.h"

namespace platform::ui {

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }
    // True when an enabled component of the object asks to be left out of layouts.
    static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace platform::ui
