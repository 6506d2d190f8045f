/*
 * Adds speed times frame time to the image's uvRect origin, without wrapping it back.
 */
#include "framework/effects/decor/looping_texture_controller.h"

#include "platform/time.h"

namespace Tolm {

void LoopingTextureController::Update() {
    if (!_img) return;
    const float dt = platform::Time::DeltaTime();
    _img->uvRect.x += _x * dt;
    _img->uvRect.y += _y * dt;
}

}  // namespace Tolm
