#pragma once
// EmojiPicture: how a picture is made from one emoji: the glyph in colour over an optional
// backdrop (a disc, a rounded square or the whole square) shaded from a tint. Sprite tables name
// pictures this way (data/ui/icons.csv, the card portraits); the sprite library composes each
// one once when it is first asked for and keeps it.
//
//     EmojiPicture coin{U'\U0001FA99', EmojiBackdrop::Circle, gold, 128};
//     Texture picture = ComposeEmojiPicture(coin, &glyph);   // glyph: EmojiRasterizer's bitmap

#include <optional>
#include <string_view>

#include "platform/math/color32.h"
#include "platform/texture.h"

namespace platform::ui {

enum class EmojiBackdrop { None, Circle, Rounded, Square };

struct EmojiPicture {
    char32_t emoji = 0;  // 0: the backdrop alone
    EmojiBackdrop backdrop = EmojiBackdrop::None;
    Color32 tint;  // the backdrop's base colour
    int size = 128;  // side of the square picture in pixels
};

// "none", "circle", "rounded" or "square"; nothing for any other text.
std::optional<EmojiBackdrop> ParseEmojiBackdrop(std::string_view text);

// The picture: the backdrop, then `glyph` (the emoji's bitmap at any size, or null for none)
// fitted and centred over it with a soft shadow when there is a backdrop.
Texture ComposeEmojiPicture(const EmojiPicture& picture, const Texture* glyph);

}  // namespace platform::ui
