// WorldRay: what the pointer presses in the 3D scene: the nearest collider (triggers included) on
// the main camera's ray through the pointer, on a layer the camera draws and not on "Ignore
// Raycast", at any distance. Without a main camera nothing is hit. Main thread only.
#pragma once

#include <optional>

#include "platform/physics/raycast_hit.h"

namespace platform {
class Collider;
}

namespace cards_internal {

class WorldRay {
public:
    // The hit under the pointer now, if any.
    static std::optional<platform::RaycastHit> UnderPointer();
    // The nearest hit under the pointer is `collider`.
    static bool HitsUnderPointer(const platform::Collider& collider);
    // The pointer is over a UI element (the event system says so, or a UI ray cast at the
    // pointer finds a target).
    static bool IsPointerOverUI();
};

}  // namespace cards_internal
