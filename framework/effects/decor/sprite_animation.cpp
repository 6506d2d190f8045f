#include "framework/effects/decor/sprite_animation.h"

#include <algorithm>

#include "platform/time.h"

namespace Tolm {

void SpriteAnimation::Start() {
    if (!sprite) sprite = GetComponent<platform::ui::Image>();
    currentFrame = 0;
    timer = 0.0f;
}

void SpriteAnimation::Update() {
    timer += platform::Time::DeltaTime();
    if (timer < frameRate) return;
    timer = 0.0f;
    const auto count = static_cast<std::int32_t>(sprites.size());
    if (count == 0) return;  // nothing to show (and no modulo by zero)
    if (loop)
        currentFrame = (currentFrame + 1) % count;
    else if (currentFrame < count - 1)
        ++currentFrame;
    currentFrame = std::clamp(currentFrame, 0, count - 1);  // the list may have shrunk
    if (sprite) sprite->SetSprite(sprites[static_cast<std::size_t>(currentFrame)]);
}

}  // namespace Tolm
