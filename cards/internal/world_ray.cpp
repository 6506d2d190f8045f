/*
 * Casts a ray from the main camera through CardPointer's position to find the pressed collider,
 * and separately asks the event system whether UI lies under that pointer.
 */
#include "cards/internal/world_ray.h"

#include "cards/internal/card_pointer.h"
#include "cards/internal/main_camera.h"
#include "platform/camera.h"
#include "platform/math/mathf.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics.h"
#include "platform/ui/event_system.h"

namespace cards_internal {

std::optional<platform::RaycastHit> WorldRay::UnderPointer() {
    platform::Camera* camera = cards_internal::MainCamera();
    if (!camera) return std::nullopt;
    const platform::Vector2 p = CardPointer::Position();
    const platform::Ray ray = camera->ScreenPointToRay(platform::Vector3(p.x, p.y, 0.0f));
    platform::RaycastHit hit;
    // Intersecting the masks keeps colliders the camera does not draw from taking the press.
    const int mask = camera->cullingMask & platform::LayerMask::kDefaultRaycastLayers;
    if (!platform::Physics::Raycast(ray, &hit, platform::Mathf::Infinity, mask, platform::QueryTriggers::Collide)) {
        return std::nullopt;
    }
    return hit;
}

bool WorldRay::HitsUnderPointer(const platform::Collider& collider) {
    const std::optional<platform::RaycastHit> hit = UnderPointer();
    // Compares addresses, so a collider hidden behind a nearer one does not count as hit.
    return hit && hit->collider == &collider;
}

bool WorldRay::IsPointerOverUI() {
    platform::ui::EventSystem& events = platform::ui::EventSystem::Current();
    // The UI ray cast runs only when the event system's own answer is no.
    return events.IsAnyPointerOverGameObject() || !events.RaycastAll(CardPointer::Position()).empty();
}

}  // namespace cards_internal
