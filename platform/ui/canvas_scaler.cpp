/*
 * Computes screen pixels per canvas unit from the screen size, falling back to the fixed
 * scaleFactor in constant mode or when a reference side is not positive.
 */
#include "platform/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    float factor = scaleFactor;
    if (uiScaleMode == ScaleMode::ScaleWithScreenSize && referenceResolution.x > 0 &&
        referenceResolution.y > 0) {
        float sx = screen.x / referenceResolution.x, sy = screen.y / referenceResolution.y;
        switch (screenMatchMode) {
            case ScreenMatchMode::MatchWidthOrHeight: {
                float t = std::clamp(matchWidthOrHeight, 0.f, 1.f);
                // Blending logarithms lets opposite ratios cancel: sx 2, sy 0.5 and a match of 0.5
                // average the logs 1 and -1 to 0, giving a factor of 1 where a linear blend would
                // give 1.25.
                factor = std::exp2(std::log2(sx) + (std::log2(sy) - std::log2(sx)) * t);
                break;
            }
            case ScreenMatchMode::Expand:
                factor = std::min(sx, sy);
                break;
            case ScreenMatchMode::Shrink:
                factor = std::max(sx, sy);
                break;
        }
    }
    return std::max(factor, 1e-4f);
}

}  // namespace platform::ui
