/*
 * Start leads to Init, which settles Cam for everything that reads it. A Cam already set is kept;
 * the scene is searched only when it is null.
 */
#include "home/hub/camera_manager.h"

#include "platform/engine.h"
#include "platform/log.h"

void CameraManager::Init() {
    if (!Cam) Cam = platform::FindObjectOfType<CameraController>();
    if (!Cam) {
        platform::Log::Error("CameraManager: no CameraController in the scene");
        return;
    }
    Cam->Init();
}

platform::Transform* CameraManager::GetPointSpawnCard() const { return Cam ? Cam->pointSpawnCard.Get() : nullptr; }

platform::Transform* CameraManager::GetPointSpawnCardPack() const {
    return Cam ? Cam->pointSpawnCardPack.Get() : nullptr;
}

// Lets a clone point at the cloned rig and UI camera.
void CameraManager::RemapReferences(const platform::CloneMap& map) {
    map.Remap(Cam);
    map.Remap(camUI);
}
