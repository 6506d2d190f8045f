// UIExtension: the world-space edges of a UI rectangle.
//
//   float top = UIExtension::MaxY(*panel);      // y of the top-left corner in world space
#pragma once

#include <array>

#include "platform/math/vector3.h"
#include "platform/ui/rect_transform.h"

class UIExtension {
public:
    // The four world corners: bottom-left, top-left, top-right, bottom-right.
    static std::array<platform::Vector3, 4> GetCorners(const platform::ui::RectTransform& rectTransform) {
        return rectTransform.GetWorldCorners();
    }
    static float MaxY(const platform::ui::RectTransform& rectTransform) { return GetCorners(rectTransform)[1].y; }
    static float MinY(const platform::ui::RectTransform& rectTransform) { return GetCorners(rectTransform)[0].y; }
    static float MaxX(const platform::ui::RectTransform& rectTransform) { return GetCorners(rectTransform)[2].x; }
    static float MinX(const platform::ui::RectTransform& rectTransform) { return GetCorners(rectTransform)[0].x; }
};
