// ICardCamera: the scene camera rig (CameraManager::Cam, a CameraController) as the pack opening
// and the card box use it: its main pose, the pack-opening pose, the pack anchor and the camera
// that sees the 3D card UI. The home shell's rig implements it and start-up installs it in
// CardScreenServices; without one the main camera is left where it is and packs appear at
// CardSceneLayout::kPackAnchor. Main thread only.
#pragma once

#include "platform/math/vector3.h"

namespace platform {
class Camera;
class Transform;
}  // namespace platform

class ICardCamera {
public:
    virtual ~ICardCamera() = default;
    // Far clip 1350 and the main pose at once.
    virtual void SetCameraToMain() = 0;
    // Far clip 1350, then the main pose over 1 s (local position and rotation, linear).
    virtual void TweenCameraToMain() = 0;
    // The camera's world position and Euler rotation (degrees), at once.
    virtual void SetCameraLocalPositionOrigin(platform::Vector3 position, platform::Vector3 rotation) = 0;
    // The anchor where opened packs appear (CameraManager::GetPointSpawnCardPack), or null.
    virtual platform::Transform* PointSpawnCardPack() = 0;
    // The camera that draws the 3D card UI (CameraManager::camUI), or null for the main camera.
    virtual platform::Camera* CamUI() = 0;
};
