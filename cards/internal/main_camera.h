// MainCamera: platform::Camera::Main(), kept while it stays the main camera (enabled, active,
// tagged "MainCamera") and looked up again once a second otherwise or to catch a newer one: the
// lookup walks the whole scene, and every 3D card and label asks for the camera each frame.
// Main thread only.
#pragma once

namespace platform {
class Camera;
}

namespace cards_internal {

platform::Camera* MainCamera();

}  // namespace cards_internal
