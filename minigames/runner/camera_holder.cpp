/*
 * Animates the runner's view: the field of view on the main camera, hits on the rig's first child,
 * and the UI camera stacked over the rig's. Shaking a child leaves the rig's own position free for
 * whatever moves it.
 */
#include "minigames/runner/camera_holder.h"

#include "platform/tween/camera_tweens.h"
#include "platform/tween/transform_tweens.h"

void CameraHolder::FovCamera(float fov, float duration) {
    if (platform::Camera* main = platform::Camera::Main()) platform::Tweens::FieldOfView(*main, fov, duration);
}

void CameraHolder::Shake(float duration, float strength, int vibrato) {
    if (transform().ChildCount() == 0) return;
    platform::Transform* child = &transform().GetChild(0);
    // Otherwise the new shake would start from a displaced position.
    shake_.Complete();  // a shake still running comes to rest first
    platform::Ref<platform::Transform> node(child);
    shake_ = platform::Tweens::ShakePosition(*child, duration, strength, vibrato, 90.0f, true)
                 .OnComplete([node] {
                     if (node) node->SetLocalPosition(platform::Vector3::zero);
                 });
}

void CameraHolder::CamOverlay() {
    platform::Camera* base = GetComponentInChildren<platform::Camera>();
    // A camera must not be stacked on itself, hence the comparison.
    if (base == nullptr || !camUI || camUI.Get() == base) return;
    base->AddToStack(*camUI);
}

void CameraHolder::RemapReferences(const platform::CloneMap& map) {
    map.Remap(player);
    map.Remap(camera);
}
