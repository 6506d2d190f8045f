/*
 * Puts one camera into fixed poses (main, opening, card fill, battle), at once or by tween, and
 * shakes a separate pivot transform. Init sets the starting pose from positionInit and
 * rotationInit, which the return to main uses again. Some poses also change the far clip distance.
 * Without a camera the pose methods do nothing, except that TweenCamOpening still runs its
 * callback.
 */
#include "home/hub/camera_controller.h"

#include <utility>

#include "home/hub/camera_manager.h"
#include "platform/engine.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace {

constexpr float kToMainSeconds = 1.0f;
constexpr float kOpeningDelay = 0.35f;
constexpr float kOpeningSeconds = 1.5f;
constexpr float kFillCardDelay = 0.5f;
constexpr float kFillCardSeconds = 1.0f;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90.0f;

}  // namespace

// shake_ is left out, so a clone starts with no running shake and its ShakeCamera cannot finish
// the original's.
CameraController::CameraController(const CameraController& other)
    : platform::Component(other),
      _camera(other._camera),
      pivot(other.pivot),
      pointSpawnCard(other.pointSpawnCard),
      pointSpawnCardPack(other.pointSpawnCardPack),
      positionInit(other.positionInit),
      rotationInit(other.rotationInit) {}

platform::Transform* CameraController::CameraTransform() const { return _camera ? &_camera->transform() : nullptr; }

void CameraController::SetFarClip(float farClip) {
    if (_camera) _camera->farClipPlane = farClip;
}

void CameraController::Init() {
    SetCameraPositionOrigin(positionInit, rotationInit);
    // Detached before the pivot is moved, so a spawn point that hangs below the pivot keeps its
    // place in the world.
    if (pointSpawnCardPack) pointSpawnCardPack->SetParent(nullptr, /*worldPositionStays=*/true);
    if (pivot) pivot->SetPosition(platform::Vector3::zero);
}

void CameraController::SetCameraPositionOrigin(platform::Vector3 position, platform::Vector3 rotation) {
    if (platform::Transform* cam = CameraTransform()) {
        cam->SetPosition(position);
        cam->SetEulerAngles(rotation);
    }
}

void CameraController::SetCameraLocalPositionOrigin(platform::Vector3 position, platform::Vector3 rotation) {
    // The world pose as well, like SetCameraPositionOrigin.
    SetCameraPositionOrigin(position, rotation);
}

void CameraController::SetCameraToMain() {
    SetFarClip(kMainFarClip);
    SetCameraPositionOrigin(positionInit, rotationInit);
}

// Tweens the local pose to the same values that SetCameraToMain writes as a world pose. The two
// agree only while the camera's parent, if it has one, sits at the origin with no rotation and a
// scale of 1.
void CameraController::TweenCameraToMain() {
    // The far clip changes as the move starts, whereas TweenCamOpening changes it when the move
    // ends.
    SetFarClip(kMainFarClip);
    platform::Transform* cam = CameraTransform();
    if (!cam) return;
    platform::Tweens::LocalMove(*cam, positionInit, kToMainSeconds).SetEase(platform::Ease::Linear);
    platform::Tweens::LocalRotate(*cam, rotationInit, kToMainSeconds).SetEase(platform::Ease::Linear);
}

void CameraController::SetCamOpening() {
    SetFarClip(kOpeningFarClip);
    if (platform::Transform* cam = CameraTransform()) {
        cam->SetLocalPosition(kOpeningPosition);
        cam->SetLocalEulerAngles(kOpeningRotation);
    }
}

void CameraController::TweenCamOpening(std::function<void()> cb) {
    platform::Transform* cam = CameraTransform();
    if (!cam) {
        // Without a camera the callback runs at once, so a caller waiting for the opening still
        // goes on.
        if (cb) cb();
        return;
    }
    platform::Tweens::LocalRotate(*cam, kOpeningRotation, kOpeningSeconds)
        .SetDelay(kOpeningDelay)
        .SetEase(platform::Ease::Linear)
        .SetUpdate(platform::TweenUpdate::Fixed);
    // Both tweens end on the same fixed step; the move's end closes the opening.
    platform::Ref<platform::Camera> camera = _camera;
    // Starts after 0.35 s and runs 1.5 s, so the far clip and the callback follow about 1.85 s
    // after the call. Only this tween carries the callback, which keeps it from running twice. The
    // lambda holds the camera's reference and not the controller.
    platform::Tweens::LocalMove(*cam, kOpeningPosition, kOpeningSeconds)
        .SetDelay(kOpeningDelay)
        .SetEase(platform::Ease::Linear)
        .SetUpdate(platform::TweenUpdate::Fixed)
        .OnComplete([camera, cb = std::move(cb)] {
            if (camera) camera->farClipPlane = kOpeningFarClip;
            if (cb) cb();
        });
}

// Move and turn share delay and length, so both end 1.5 s after the call. The far clip stays as it
// was.
void CameraController::TweenCameraFillCard() {
    platform::Transform* cam = CameraTransform();
    if (!cam) return;
    platform::Tweens::LocalMove(*cam, kFillCardPosition, kFillCardSeconds)
        .SetDelay(kFillCardDelay)
        .SetEase(platform::Ease::Linear);
    platform::Tweens::LocalRotate(*cam, kFillCardRotation, kFillCardSeconds)
        .SetDelay(kFillCardDelay)
        .SetEase(platform::Ease::Linear);
}

void CameraController::SetCameraBattleMode() {
    if (platform::Transform* cam = CameraTransform()) {
        cam->SetLocalPosition(kBattlePosition);
        // The position is local but this rotation is in world space, so a turned parent shifts
        // where the camera stands without changing where it looks.
        cam->SetEulerAngles(kBattleRotation);
    }
}

void CameraController::ShakeCamera(float duration, float strength) {
    if (!pivot) return;
    // A shake reads its rest rotation when it starts: one started over a running shake would come
    // to rest on that shake's momentary tilt. Finishing the running one first restores the rest.
    if (shake_.IsActive()) shake_.Complete();
    // The shake only turns the pivot; its position is set to the world origin before the shake and
    // again when it completes.
    pivot->SetPosition(platform::Vector3::zero);
    platform::Ref<platform::Transform> shaken = pivot;
    // The handle is kept so that the next call can finish this shake first.
    shake_ = platform::Tweens::ShakeRotation(*pivot, duration, strength, kShakeVibrato, kShakeRandomness,
                                             /*fadeOut=*/true)
                 .OnComplete([shaken] {
                     if (shaken) shaken->SetPosition(platform::Vector3::zero);
                 });
}

void CameraController::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_camera);
    map.Remap(pivot);
    map.Remap(pointSpawnCard);
    map.Remap(pointSpawnCardPack);
}

// Searches the scene on each call and caches nothing, so the result follows whichever
// CameraManager exists now; null when there is none or it has no UI camera linked.
platform::Camera* CameraController::CamUI() {
    auto* manager = platform::Engine::Current().FindObjectOfType<CameraManager>();
    return manager != nullptr ? manager->camUI.Get() : nullptr;
}
