#pragma once
// EmojiRasterizer: draws one emoji in colour. The platform's SDL layer installs one read from the
// colour emoji font (SpriteLibrary::SetEmojiRasterizer); without one, pictures made of emoji are
// drawn as their named placeholders, so headless runs need no font.

#include <optional>

#include "platform/texture.h"

namespace platform::ui {

class EmojiRasterizer {
public:
    virtual ~EmojiRasterizer() = default;
    // The emoji's colour bitmap at the font's own size, cropped to its ink; nothing when the font
    // has no glyph for it.
    virtual std::optional<Texture> Rasterize(char32_t emoji) = 0;
};

}  // namespace platform::ui
