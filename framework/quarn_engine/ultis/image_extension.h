// QuarnEngine::Ultis::ImageExtension: sets an image's sprite and fits it into a box, keeping the
// sprite's aspect ratio (sizes truncated to whole units).
//
//   ImageExtension::SetSprite(*icon, sprite, {50, 50});   // a 200 x 100 sprite gives 50 x 25
#pragma once

#include <memory>

#include "platform/math/vector2.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

namespace QuarnEngine::Ultis {

class ImageExtension {
public:
    // A zero box only sets the sprite. A missing sprite deactivates the image's object.
    static void SetSprite(platform::ui::Image& image, std::shared_ptr<const platform::ui::Sprite> sprite, platform::Vector2 claim);
};

}  // namespace QuarnEngine::Ultis
