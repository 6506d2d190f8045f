/*
 * Both tweens hand To a getter and setter that capture the camera by reference, so the camera must
 * outlive every call to them; it is also passed as target.
 */
#include "platform/tween/camera_tweens.h"

#include "platform/tween/tweens.h"

namespace platform::Tweens {

Tween FieldOfView(Camera& camera, float end, float seconds) {
  return To<float>([&camera] { return camera.fieldOfView; }, [&camera](float v) { camera.fieldOfView = v; }, end,
                   seconds, &camera);
}

Tween OrthographicSize(Camera& camera, float end, float seconds) {
  return To<float>([&camera] { return camera.orthographicSize; },
                   [&camera](float v) { camera.orthographicSize = v; }, end, seconds, &camera);
}

}  // namespace platform::Tweens
