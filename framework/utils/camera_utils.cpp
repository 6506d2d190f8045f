/*
 * Two separate sources feed these helpers: the world size and scale getters read the main camera
 * or the screen afresh on each call, while the limit and box tests use the stored sizeCamera.
 * Nothing links the two, so a size taken from WorldWidth goes stale when the camera or screen
 * changes, until SetSize runs again. Both box tests build their rectangle through GetBounds.
 */
#include "framework/utils/camera_utils.h"

#include "platform/log.h"
#include "platform/render/screen.h"

namespace Tolm::Utils {

namespace {
constexpr float kReferenceWidth = 1080.0f;
constexpr float kReferenceHeight = 1920.0f;

// Logs on each failed call and still returns null, so callers must test the pointer.
const platform::Camera* MainCamera() {
    const platform::Camera* camera = platform::Camera::Main();
    if (!camera) platform::Log::Error("CameraUtils: there is no main camera; the world size is 0");
    return camera;
}
}  // namespace

float CameraUtils::WorldWidth() {
    const platform::Camera* camera = MainCamera();
    // The orthographic size is half the height: size 5 with aspect 0.5 gives a width of 5.
    return camera ? 2.0f * camera->orthographicSize * camera->Aspect() : 0.0f;
}

float CameraUtils::WorldHeight() {
    const platform::Camera* camera = MainCamera();
    return camera ? 2.0f * camera->orthographicSize : 0.0f;
}

float CameraUtils::XScale() { return static_cast<float>(platform::Screen::Width()) / kReferenceWidth; }

float CameraUtils::YScale() { return static_cast<float>(platform::Screen::Height()) / kReferenceHeight; }

float CameraUtils::GetLimitCamera(platform::Vector2 posCamera, LimitType limitType) {
    switch (limitType) {
        case LimitType::MaxLimitX:
            return posCamera.x + sizeCamera.x * 0.5f;
        case LimitType::MinLimitX:
            return posCamera.x - sizeCamera.x * 0.5f;
        case LimitType::MaxLimitY:
            return posCamera.y + sizeCamera.y * 0.5f;
        case LimitType::MinLimitY:
            return posCamera.y - sizeCamera.y * 0.5f;
    }
    return 0.0f;
}

platform::Bounds CameraUtils::GetBounds(platform::Vector2 posCamera) {
    return platform::Bounds({posCamera.x, posCamera.y, 0.0f}, {sizeCamera.x, sizeCamera.y, 0.0f});
}

bool CameraUtils::IsObjectVisibleOnCamera(platform::Vector2 posCamera, platform::Vector3 pos) {
    return GetBounds(posCamera).Contains(pos);
}

bool CameraUtils::IsObjectVisibleOnCamera(platform::Vector2 posCamera, platform::Bounds other) {
    // `other` is a copy, so the caller's box keeps its z; unflattened, a thin box away from z = 0
    // would miss the rectangle.
    other.center.z = 0.0f;
    return GetBounds(posCamera).Intersects(other);
}

bool CameraUtils::IsTargetVisible(const platform::Transform& go, const platform::Camera& camera) {
    return camera.IsVisible(go.Position());
}

}  // namespace Tolm::Utils
