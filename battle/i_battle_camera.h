// IBattleCamera: the scene camera rig's battle pose (CameraController::SetCameraBattleMode), taken
// when a battle sets up its cards. The home shell's camera rig implements it.
#pragma once

class IBattleCamera {
public:
    virtual ~IBattleCamera() = default;
    virtual void SetCameraBattleMode() = 0;
};
