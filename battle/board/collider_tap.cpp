/*
 * Finds the collider under this frame's press and tests whether it belongs to a given object.
 * IsPressed relies on PressedCollider, which gets its screen point from TapPoint. Nothing is
 * remembered between calls, so each handler that asks during a press casts its own ray.
 */
#include "battle/board/collider_tap.h"

#include <optional>

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics.h"
#include "platform/transform.h"

namespace {

// The screen point of a press that went down this frame: the mouse first, else the first finger
// that began (a phone reports a finger, a desktop the mouse).
std::optional<platform::Vector2> TapPoint() {
    if (platform::Input::GetMouseButtonDown(0)) return platform::Input::MousePosition();
    for (int i = 0; i < platform::Input::TouchCount(); ++i) {
        const platform::Touch& touch = platform::Input::GetTouch(i);
        // With several fingers down, the lowest index that began this frame wins; fingers held or
        // moving are passed over.
        if (touch.phase == platform::TouchPhase::Began) return touch.position;
    }
    return std::nullopt;
}

}  // namespace

platform::Collider* ColliderTap::PressedCollider() {
    const std::optional<platform::Vector2> point = TapPoint();
    if (!point) return nullptr;
    platform::Camera* camera = platform::Camera::Main();
    if (!camera) return nullptr;
    const platform::Ray ray = camera->ScreenPointToRay(platform::Vector3(point->x, point->y, 0.0f));
    platform::RaycastHit hit;
    const int mask = camera->cullingMask & platform::LayerMask::kDefaultRaycastLayers;
    if (!platform::Physics::Raycast(ray, &hit, platform::Mathf::Infinity, mask, platform::QueryTriggers::Collide)) {
        return nullptr;
    }
    return hit.collider;
}

bool ColliderTap::IsPressed(const platform::GameObject& object) {
    platform::Collider* collider = PressedCollider();
    if (!collider) return false;
    const platform::Transform& hit = collider->transform();
    // The test goes one way: a hit on a child counts for its parent object, but a hit on the
    // parent does not count for the child.
    return &hit == &object.transform() || hit.IsChildOf(object.transform());
}
