// Tolm::SpriteAnimation: a flip-book: shows `sprites` one after another in the UI image, one every
// frameRate seconds of game time, looping or stopping on the last picture.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

namespace Tolm {

class SpriteAnimation : public platform::Component {
public:
    std::vector<std::shared_ptr<const platform::ui::Sprite>> sprites;
    // Seconds per picture.
    float frameRate = 0.1f;
    bool loop = true;
    // Where the pictures show; the object's own image when not set.
    platform::Ref<platform::ui::Image> sprite;
    std::int32_t currentFrame = 0;
    float timer = 0.0f;

    void Start() override;
    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override { map.Remap(sprite); }
};

}  // namespace Tolm
