/*
 * Sizes an image from its sprite's native size, scaled up or down until it fills the box on one
 * axis, while the transform's own scale is set aside and then put back.
 */
#include "framework/quarn_engine/ultis/image_extension.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/ui/rect_transform.h"

namespace QuarnEngine::Ultis {

void ImageExtension::SetSprite(platform::ui::Image& image, std::shared_ptr<const platform::ui::Sprite> sprite, platform::Vector2 claim) {
    if (claim.x * claim.x + claim.y * claim.y < 1e-10f) {
        image.SetSprite(std::move(sprite));
        return;
    }
    platform::Transform& transform = image.transform();
    const platform::Vector3 scale = transform.LocalScale();
    // Read before the move below, which leaves the pointer empty.
    const bool missing = !sprite;
    image.SetSprite(std::move(sprite));
    transform.SetLocalScale(platform::Vector3(1, 1, 1));
    image.SetNativeSize();
    const platform::Vector2 natural = image.rectTransform().SizeDelta();
    const float w = natural.x, h = natural.y;
    if (w > 0 && h > 0) {
        // The full box height is tried first: a 200 x 100 sprite in a 50 x 50 box would be 100
        // wide, which is over 50, so the width decides and the height becomes 100 / (200 / 50) =
        // 25.
        float width = std::trunc(w / (h / claim.y));
        float height = std::trunc(claim.y);
        if (claim.x < width) {
            width = std::trunc(claim.x);
            height = std::trunc(h / (w / claim.x));
        }
        image.rectTransform().SetSizeDelta(platform::Vector2(width, height));
    }
    transform.SetLocalScale(scale);
    if (missing) image.gameObject().SetActive(false);
}

}  // namespace QuarnEngine::Ultis
