// Tolm::Utils::CanvasUtils: pointer-over-UI tests and conversions between world, screen and
// canvas coordinates.
//
//   if (CanvasUtils::IsPointerOverUI()) return;                         // the tap was for the UI
//   Vector3 start = CanvasUtils::WorldToCanvasPosition(canvasRect, *cam, cardTransform);
//
// Screen-space canvases have screen pixels as their world space (rect_transform_utility.h), so
// screen points need no camera. Main thread only.
#pragma once

#include "platform/camera.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace Tolm::Utils {

class CanvasUtils {
public:
    // The event system's own answer for the mouse, else whether a UI ray cast at the mouse
    // position hits anything.
    static bool IsPointerOverUI();
    // Only the UI ray cast at the mouse position.
    static bool IsPointerOverUIObject();

    // v = the position's viewport point under `camera`; (v.x * w - w * pivot.x, v.y * h - h *
    // pivot.y) with w, h the canvas's size delta and pivot its pivot.
    static platform::Vector2 WorldToCanvasPosition(const platform::ui::RectTransform& canvas,
                                                   const platform::Camera& camera, platform::Vector3 position);
    // The point of the canvas that matches the transform's place on screen, as a local position
    // in the transform's parent (or in the transform itself when it has none).
    static platform::Vector3 WorldToCanvasPosition(const platform::ui::RectTransform& canvas,
                                                   const platform::Camera& camera,
                                                   const platform::Transform& transform);
    // The position of `from` in the anchored-position space of `to`.
    static platform::Vector2 SwitchToRectTransform(const platform::ui::RectTransform& from,
                                                   const platform::ui::RectTransform& to);
    // The camera that draws the canvas of `canvasChild` (its root canvas's): none without a
    // canvas or for a screen overlay; for a canvas in camera or world mode its own worldCamera,
    // or the main camera when it names none.
    static platform::Camera* GetCanvasCamera(const platform::Transform& canvasChild);
    // The first canvas on the transform or its parents, walking up; none at the top.
    static platform::ui::Canvas* GetCanvas(const platform::Transform& transform);
};

}  // namespace Tolm::Utils
