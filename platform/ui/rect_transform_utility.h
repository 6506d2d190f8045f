#pragma once
// RectTransformUtility: conversions between screen points and UI rectangles.
//
// Screen-space canvases have screen pixels as their world space, so a screen point is the world
// point (x, y) on the screen plane; a point is carried into a rectangle along the view direction
// (+z), which also works for elements tilted about x or y.

#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace platform::ui {

class RectTransform;

class RectTransformUtility {
public:
    // The screen point in the rectangle's local space (around its pivot); false when the rectangle
    // is seen edge-on.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   Vector2& localPoint);
    // The world point on the rectangle's plane under the screen point; false when edge-on.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   Vector3& worldPoint);
    // Whether the screen point falls inside the rectangle (edges included).
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
    // The screen point of a world point of a screen-space canvas.
    static Vector2 WorldToScreenPoint(Vector3 worldPoint) { return {worldPoint.x, worldPoint.y}; }
};

}  // namespace platform::ui
