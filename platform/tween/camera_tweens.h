#pragma once
// Tweens of a camera's lens, tied to the camera component.
//
//     Tweens::FieldOfView(*Camera::Main(), 70, 0.5f);

#include "platform/camera.h"
#include "platform/tween/tween.h"

namespace platform::Tweens {

Tween FieldOfView(Camera& camera, float end, float seconds);
Tween OrthographicSize(Camera& camera, float end, float seconds);

}  // namespace platform::Tweens
