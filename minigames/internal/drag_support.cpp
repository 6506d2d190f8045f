/*
 * Does the ray casting, card movement and recovery behind the shared drag. DragCard in the header
 * calls PointerRay and FollowFinger on each frame of a hold; ReturnLostCards is a separate sweep
 * that uses IsTargetVisible to pick its cards. Nothing is remembered here between calls: the last
 * ray and the sweep's time stamp belong to the caller and are passed in.
 */
#include "minigames/internal/drag_support.h"

#include "platform/camera.h"
#include "platform/input/input.h"
#include "platform/time.h"

namespace MiniGameDrag {

platform::Ray PointerRay(const platform::Ray& fallback) {
    const platform::Camera* camera = platform::Camera::Main();
    const platform::Vector2 pointer = platform::Input::MousePosition();
    return camera != nullptr ? camera->ScreenPointToRay({pointer.x, pointer.y, 0.0f}) : fallback;
}

void FollowFinger(platform::Transform& card, const platform::RaycastHit& ground, float up, float forward) {
    // A ray that missed the ground leaves the held card where it is for this call.
    if (ground.collider == nullptr) return;
    const platform::Vector3 target = ground.point + platform::Vector3::up * up + platform::Vector3::forward * forward;
    // The step shrinks with the gap: a card 8 units from the target moves 2, then 1.5.
    card.SetPosition(card.Position() + (target - card.Position()) * 0.25f);
    card.SetLocalRotation(platform::Quaternion::Lerp(card.LocalRotation(), platform::Quaternion::identity, 0.1f));
}

bool IsTargetVisible(platform::Vector3 worldPos) {
    const platform::Camera* camera = platform::Camera::Main();
    if (camera == nullptr) return false;
    const platform::Vector3 v = camera->WorldToViewportPoint(worldPos);
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

void ReturnLostCards(const std::vector<platform::Ref<platform::GameObject>>& cards, const platform::Transform* spawn,
                     float& timeCheck, float period) {
    const float now = platform::Time::TimeSinceStart();
    if (now - timeCheck <= period) return;
    // Stamped before the spawn check, so a sweep without a spawn also uses up its period.
    timeCheck = now;
    if (spawn == nullptr) return;
    for (const auto& object : cards) {
        if (!object || !object->ActiveInHierarchy()) continue;
        if (!IsTargetVisible(object->GetTransform().Position())) object->GetTransform().SetPosition(spawn->Position());
    }
}

}  // namespace MiniGameDrag
