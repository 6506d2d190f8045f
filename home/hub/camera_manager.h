// CameraManager: the scene singleton that leads to the main scene's camera rig.
//
//   CameraManager::Instance()->Cam->SetCameraToMain();
//   platform::Transform* at = CameraManager::Instance()->GetPointSpawnCardPack();
//
// On Start it finds the rig in the scene when `Cam` is not set and initialises it; without a rig
// it logs an error and its spawn points are null.
#pragma once

#include "framework/singleton_mono.h"
#include "home/hub/camera_controller.h"
#include "platform/camera.h"
#include "platform/object.h"
#include "platform/transform.h"

class CameraManager : public Tolm::SingletonMono<CameraManager> {
public:
    // The rig; found in the scene when not set.
    platform::Ref<CameraController> Cam;
    // The UI camera (a scene link for other screens).
    platform::Ref<platform::Camera> camUI;

    CameraManager() = default;
    CameraManager(const CameraManager& other) = default;

    void Start() override { Init(); }
    // Finds the rig when `Cam` is not set, then initialises it.
    void Init();
    // The rig's card anchor, or null without a rig.
    platform::Transform* GetPointSpawnCard() const;
    // The rig's card-pack anchor, or null without a rig.
    platform::Transform* GetPointSpawnCardPack() const;

    void RemapReferences(const platform::CloneMap& map) override;
};
