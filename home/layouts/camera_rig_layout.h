// The main scene's camera rig: the rig object with its CameraController and CameraManager, the
// shaken pivot at the origin, the main camera under it at the card screens' main pose, and the
// two spawn anchors (cards and card packs) where the pack opening wants them.
#pragma once

class CameraController;

namespace HomeLayouts {

CameraController* BuildCameraRig();

}  // namespace HomeLayouts
