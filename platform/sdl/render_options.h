#pragma once
// RenderOptions: what the SDL drawing needs from the app's settings: the UI font, the colour emoji
// font and where the sprite pictures are. Shared by the window and the offscreen screenshot.

#include <string>

namespace platform::sdl {

struct RenderOptions {
    // TrueType file of the UI font (DejaVu Sans by default).
    std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // TrueType file of the colour emoji font (Noto Color Emoji by default): emoji in text and the
    // pictures made of emoji (icons, card portraits). Empty, or a file that cannot be read: emoji
    // pictures stay placeholders and emoji in text come from the UI font.
    std::string emojiFontPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    // Folder of the sprite pictures, "<name>.png" each; empty keeps the sprite library's folder.
    std::string spritesDirectory;
};

}  // namespace platform::sdl
