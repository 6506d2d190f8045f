// ICameraShake: the scene camera rig's shake (CameraController::ShakeCamera), which a battle card
// asks for on every hit. The home shell's camera rig implements it.
#pragma once

class ICameraShake {
public:
    virtual ~ICameraShake() = default;
    virtual void ShakeCamera(float duration, float strength) = 0;
};
