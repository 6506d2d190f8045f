// IBattleCamera: the scene camera rig's poses around a battle: the battle pose taken when a battle
// sets up its cards (CameraController::SetCameraBattleMode) and the main pose the result dialogs
// put it back to (SetCameraToMain). The home shell's camera rig implements it.
#pragma once

class IBattleCamera {
public:
    virtual ~IBattleCamera() = default;
    virtual void SetCameraBattleMode() = 0;
    virtual void SetCameraToMain() = 0;
};
