/*
 * Carries screen points into rectangles by meeting a ray along +z with the rectangle's plane. Each
 * function builds on the one before: world point, then local point, then the containment test.
 */
#include "platform/ui/rect_transform_utility.h"

#include <cmath>

#include "platform/ui/rect_transform.h"

namespace platform::ui {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector3& worldPoint) {
    Vector3 normal = rect.Rotation() * Vector3::forward;
    Vector3 origin(screenPoint.x, screenPoint.y, 0.f);
    Vector3 dir = Vector3::forward;
    float denom = Vector3::Dot(normal, dir);
    // The view direction lies in the plane, so there is no single meeting point; the output is
    // left untouched.
    if (std::fabs(denom) < 1e-6f) return false;
    // For an untilted rectangle at z = 10 this gives t = 10. The sign of the normal cancels out,
    // so a rectangle facing away works too.
    float t = Vector3::Dot(rect.Position() - origin, normal) / denom;
    worldPoint = origin + dir * t;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, world)) return false;
    Vector3 local = rect.InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return false;
    // Testing in local space follows the rectangle's rotation and scale, not its screen bounds.
    Rect r = rect.GetRect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace platform::ui
