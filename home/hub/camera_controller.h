// CameraController: the main scene's 3D camera rig: the camera's initial pose and its fixed poses
// (pack opening, card filling, battle), moves between them at once or with tweens, the hit shake
// on its pivot, and the anchors where cards and card packs are spawned. Reached through
// CameraManager::Instance()->Cam.
//
//   rig->SetCamOpening();          // far clip 250, pack-opening pose at once
//   rig->SetCameraToMain();        // far clip 1350, initial pose at once (after packs, battles...)
//   rig->TweenCamOpening(onDone);  // 0.35 s later, 1.5 s on the physics step; far clip 250 at the end
//   rig->ShakeCamera(0.3f, 2.0f);  // the battle card's hit shake
//
// Poses (local ones are relative to the camera's parent):
//   initial        world positionInit / rotationInit            far clip 1350
//   pack opening   local (120, 100, -40) / local (75, 0, 0)      far clip 250
//   card filling   local (120, 72, -180) / local (25, 0, 0)      unchanged
//   battle         local (116.03, 48.99, -62.74) / world (76.594, 0, 0)   unchanged
// Pose tweens are tied to the camera's transform; a pose set at once does not stop a running one.
#pragma once

#include <functional>

#include "battle/seams/i_battle_camera.h"
#include "battle/seams/i_camera_shake.h"
#include "cards/opening/i_card_camera.h"
#include "minigames/i_mini_game_camera.h"
#include "platform/camera.h"
#include "platform/component.h"
#include "platform/math/vector3.h"
#include "platform/object.h"
#include "platform/transform.h"
#include "platform/tween/tween.h"

class CameraController : public platform::Component,
                         public IBattleCamera,
                         public ICameraShake,
                         public IMiniGameCamera,
                         public ICardCamera {
public:
    static constexpr float kMainFarClip = 1350.0f;
    static constexpr float kOpeningFarClip = 250.0f;
    static constexpr platform::Vector3 kOpeningPosition{120.0f, 100.0f, -40.0f};
    static constexpr platform::Vector3 kOpeningRotation{75.0f, 0.0f, 0.0f};
    static constexpr platform::Vector3 kFillCardPosition{120.0f, 72.0f, -180.0f};
    static constexpr platform::Vector3 kFillCardRotation{25.0f, 0.0f, 0.0f};
    static constexpr platform::Vector3 kBattlePosition{116.03f, 48.99f, -62.74f};
    static constexpr platform::Vector3 kBattleRotation{76.594f, 0.0f, 0.0f};

    // ---- scene data ----
    platform::Ref<platform::Camera> _camera;
    // Its rotation is shaken; its position stays at the origin.
    platform::Ref<platform::Transform> pivot;
    platform::Ref<platform::Transform> pointSpawnCard;
    platform::Ref<platform::Transform> pointSpawnCardPack;
    platform::Vector3 positionInit;
    // Euler angles in degrees.
    platform::Vector3 rotationInit;

    CameraController() = default;
    // A clone takes the scene data, not the running shake.
    CameraController(const CameraController& other);

    // Initial pose (world), the pack anchor detached from its parent where it stands in the world,
    // the pivot at the origin.
    void Init();
    // Both put the camera at `position` / Euler `rotation` in world space at once.
    void SetCameraPositionOrigin(platform::Vector3 position, platform::Vector3 rotation);
    void SetCameraLocalPositionOrigin(platform::Vector3 position, platform::Vector3 rotation) override;
    // Far clip 1350, then the initial pose (world) at once.
    void SetCameraToMain() override;
    // Far clip 1350, then local position and rotation to the initial values over 1 s, linear.
    void TweenCameraToMain() override;
    // The card screens' anchors: the pack anchor, and the scene's UI camera (CameraManager::camUI,
    // null while the scene has none).
    platform::Transform* PointSpawnCardPack() override { return pointSpawnCardPack.Get(); }
    platform::Camera* CamUI() override;
    // Far clip 250 and the pack-opening pose at once.
    void SetCamOpening();
    // After 0.35 s, to the pack-opening pose over 1.5 s (linear, on the physics step); then far
    // clip 250 and `cb`.
    void TweenCamOpening(std::function<void()> cb = {});
    // After 0.5 s, to the card-filling pose over 1 s, linear.
    void TweenCameraFillCard();
    // The battle pose at once.
    void SetCameraBattleMode() override;
    // The camera's node, which a mini-game moves to its own pose.
    platform::Transform* MiniGameCameraNode() override { return _camera ? &_camera->transform() : nullptr; }
    // Shakes the pivot's rotation for `duration` s (vibrato 10, randomness 90, fading out) from the
    // origin; the pivot's position is put at the origin before and after. A shake still running
    // is finished first, so the pivot always comes to rest unrotated.
    void ShakeCamera(float duration, float strength) override;

    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::Transform* CameraTransform() const;
    void SetFarClip(float farClip);

    platform::Tween shake_;
};
