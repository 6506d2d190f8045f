// IMiniGameCamera: the scene camera rig as a mini-game needs it: the node of its camera, which
// the game moves to its own pose. The home shell's camera rig implements it.
#pragma once

namespace platform {
class Transform;
}

class IMiniGameCamera {
public:
    virtual ~IMiniGameCamera() = default;
    // The camera's scene node, or null when the rig has no camera.
    virtual platform::Transform* MiniGameCameraNode() = 0;
};
