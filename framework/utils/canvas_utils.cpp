/*
 * Tests whether the pointer is over UI, maps positions into a canvas or from one rectangle to
 * another, and finds the canvas and camera behind a transform. The two WorldToCanvasPosition
 * overloads start from a viewport point but end in different spaces: one stops at an offset from
 * the canvas pivot, the other goes on through world space into the space of the transform's
 * parent. GetCanvasCamera relies on the upward walk of GetCanvas, and no state is kept between
 * calls.
 */
#include "framework/utils/canvas_utils.h"

#include "framework/extensions/extensions.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform_utility.h"

namespace Tolm::Utils {

namespace {
// The pivot's offset inside the rectangle: (width * pivot.x + xMin, height * pivot.y + yMin).
platform::Vector2 PivotOffset(const platform::ui::RectTransform& rect) {
    platform::Rect r = rect.GetRect();
    platform::Vector2 pivot = rect.Pivot();
    // A rectangle measured from its own pivot gives zero: width 200, pivot 0.25 and xMin -50 make
    // 50 - 50.
    return {r.width * pivot.x + r.xMin(), r.height * pivot.y + r.yMin()};
}
}  // namespace

bool CanvasUtils::IsPointerOverUI() {
    // The ray cast runs only when the event system has said no.
    if (platform::ui::EventSystem::Current().IsPointerOverGameObject()) return true;
    return IsPointerOverUIObject();
}

bool CanvasUtils::IsPointerOverUIObject() {
    return !platform::ui::EventSystem::Current().RaycastAll(platform::Input::MousePosition()).empty();
}

platform::Vector2 CanvasUtils::WorldToCanvasPosition(const platform::ui::RectTransform& canvas,
                                                     const platform::Camera& camera, platform::Vector3 position) {
    platform::Vector3 v = camera.WorldToViewportPoint(position);
    platform::Vector2 size = canvas.SizeDelta();
    platform::Vector2 pivot = canvas.Pivot();
    // Viewport x 0.75 on a canvas 1000 wide with pivot 0.5 gives 750 - 500 = 250.
    return {v.x * size.x - size.x * pivot.x, v.y * size.y - size.y * pivot.y};
}

platform::Vector3 CanvasUtils::WorldToCanvasPosition(const platform::ui::RectTransform& canvas,
                                                     const platform::Camera& camera,
                                                     const platform::Transform& transform) {
    platform::Vector3 v = camera.WorldToViewportPoint(transform.Position());
    platform::Rect rect = canvas.GetRect();
    // (v - 0.5) x the canvas size: the viewport's centre is the canvas's origin.
    float x = Extensions::Remap(v.x, 0.5f, 1.5f, 0.0f, rect.width);
    float y = Extensions::Remap(v.y, 0.5f, 1.5f, 0.0f, rect.height);
    platform::Vector3 world = canvas.TransformPoint({x, y, 0.0f});
    // A local position is measured in the parent's space; a root transform has no parent, so its
    // own space stands in.
    const platform::Transform* space = transform.Parent() ? transform.Parent() : &transform;
    return space->InverseTransformPoint(world);
}

platform::Vector2 CanvasUtils::SwitchToRectTransform(const platform::ui::RectTransform& from,
                                                     const platform::ui::RectTransform& to) {
    platform::Vector2 screen = platform::ui::RectTransformUtility::WorldToScreenPoint(from.Position());
    screen += PivotOffset(from);
    platform::Vector2 local;
    platform::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(to, screen, local);
    return local - PivotOffset(to);
}

platform::Camera* CanvasUtils::GetCanvasCamera(const platform::Transform& canvasChild) {
    const platform::ui::Canvas* found = GetCanvas(canvasChild);
    if (!found) return nullptr;
    // A nested canvas draws with its root's mode and camera.
    const platform::ui::Canvas& canvas = found->RootCanvas();
    // Tested before worldCamera, so an overlay that still names a camera gives null too.
    if (canvas.renderMode == platform::ui::RenderMode::ScreenSpaceOverlay) return nullptr;
    if (platform::Camera* own = canvas.worldCamera.Get()) return own;
    return platform::Camera::Main();
}

platform::ui::Canvas* CanvasUtils::GetCanvas(const platform::Transform& transform) {
    // The walk starts at the transform itself and the nearest canvas wins, so a nested canvas is
    // returned rather than its root.
    for (const platform::Transform* t = &transform; t; t = t->Parent())
        if (auto* canvas = t->GetComponent<platform::ui::Canvas>()) return canvas;
    return nullptr;
}

}  // namespace Tolm::Utils
