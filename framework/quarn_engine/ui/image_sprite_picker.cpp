/*
 * Turns an index or an on/off flag into a sprite, and for an index also a colour, on this object's
 * UI image. Components are reached through the caching getters, and a missing one just skips its
 * step. The size is fitted after the sprite changes because it follows the current sprite.
 */
#include "framework/quarn_engine/ui/image_sprite_picker.h"

#include <stdexcept>
#include <string>

namespace QuarnEngine::Core {

platform::ui::Image* ImageSpritePicker::Image() {
    if (!cacheImage) cacheImage = GetComponent<platform::ui::Image>();
    return cacheImage.Get();
}

platform::ui::Graphic* ImageSpritePicker::Graphic() {
    if (!cacheGraphic) cacheGraphic = GetComponent<platform::ui::Graphic>();
    return cacheGraphic.Get();
}

void ImageSpritePicker::FitNativeSize() {
    if (platform::ui::Image* image = Image()) image->SetNativeSize();
}

void ImageSpritePicker::setFrameIndex(std::int32_t index) {
    if (index < 0) throw std::out_of_range("ImageSpritePicker: frame index " + std::to_string(index) + " is negative");
    const auto i = static_cast<std::size_t>(index);
    // Past the frames the sprite stays, but the colour is still tried: with 2 frames and 4
    // colours, index 3 only applies colors[3].
    if (i < frames.size()) ChangeImageSprite(index);
    if (isPixelPerfect) FitNativeSize();
    if (i < colors.size())
        if (platform::ui::Graphic* graphic = Graphic()) graphic->SetColor(colors[i]);
}

void ImageSpritePicker::setFrameIndex(bool on) {
    const std::size_t i = on ? 1 : 0;
    // Sets the sprite directly, so an override of ChangeImageSprite is not reached from this
    // overload.
    if (i < frames.size())
        if (platform::ui::Image* image = Image()) image->SetSprite(frames[i]);
    if (isPixelPerfect) FitNativeSize();
}

void ImageSpritePicker::ChangeImageSprite(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= frames.size())
        throw std::out_of_range("ImageSpritePicker: no frame " + std::to_string(index) + " of " +
                                std::to_string(frames.size()));
    if (platform::ui::Image* image = Image()) image->SetSprite(frames[static_cast<std::size_t>(index)]);
}

}  // namespace QuarnEngine::Core
