// Tolm::Utils::CameraUtils: the main orthographic camera's world size, the screen's scale
// against the 1080 x 1920 reference, and a camera rectangle of a size set once with its
// visibility tests.
//
//   CameraUtils::SetSize({CameraUtils::WorldWidth(), CameraUtils::WorldHeight()});
//   float right = CameraUtils::GetLimitCamera(camPos, CameraUtils::LimitType::MaxLimitX);
//   bool seen = CameraUtils::IsObjectVisibleOnCamera(camPos, enemy.Position());
//
// The camera rectangle is flat (z = 0): a point with z other than exactly 0 is never inside
// it. WorldWidth and WorldHeight without a main camera log an error and give 0. `sizeCamera`
// keeps the last size set for the whole run. Main thread only.
#pragma once

#include "platform/camera.h"
#include "platform/component.h"
#include "platform/math/bounds.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/transform.h"

namespace Tolm::Utils {

class CameraUtils : public platform::Component {
public:
    enum class LimitType { MaxLimitX = 0, MinLimitX = 1, MaxLimitY = 2, MinLimitY = 3 };

    // Width, height of the camera rectangle in world units; zero until SetSize.
    static inline platform::Vector2 sizeCamera;

    // 2 x the main camera's orthographic size x its aspect.
    static float WorldWidth();
    // 2 x the main camera's orthographic size.
    static float WorldHeight();
    // Screen width in pixels / 1080.
    static float XScale();
    // Screen height in pixels / 1920.
    static float YScale();

    static void SetSize(platform::Vector2 size) { sizeCamera = size; }
    static platform::Vector2 GetSize() { return sizeCamera; }

    // The rectangle's edge around `posCamera` (centre +- half the size); 0 for a value outside
    // the enumeration.
    static float GetLimitCamera(platform::Vector2 posCamera, LimitType limitType);
    // The rectangle as a flat box centred at (posCamera, 0).
    static platform::Bounds GetBounds(platform::Vector2 posCamera);
    // Whether the flat box contains `pos` (edges included).
    static bool IsObjectVisibleOnCamera(platform::Vector2 posCamera, platform::Vector3 pos);
    // Whether the rectangle and `other` overlap (touching counts), `other` taken at z = 0.
    static bool IsObjectVisibleOnCamera(platform::Vector2 posCamera, platform::Bounds other);
    // Whether the transform's position lies inside or on the camera's view volume.
    static bool IsTargetVisible(const platform::Transform& go, const platform::Camera& camera);
};

}  // namespace Tolm::Utils
