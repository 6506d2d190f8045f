#pragma once
// CanvasScaler: how big one canvas unit is on screen, for the canvas on the same object.
//
// ScaleWithScreenSize (the default) scales from a reference resolution of 1080 x 1920: with
// MatchWidthOrHeight a match of 0 follows the screen width, 1 the height, values between blend
// them logarithmically; Expand keeps the whole reference area on screen, Shrink fills the screen
// with it. ConstantPixelSize uses a fixed scale factor.

#include "platform/component.h"
#include "platform/math/vector2.h"

namespace platform::ui {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080.f, 1920.f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.f;  // 0 width .. 1 height
    float scaleFactor = 1.f;         // for ConstantPixelSize

    // Screen pixels per canvas unit for a screen of `screenSize` pixels (never below 1e-4).
    float ComputeScaleFactor(Vector2 screenSize) const;
};

}  // namespace platform::ui
