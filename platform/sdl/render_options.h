#pragma once
// RenderOptions: what the SDL drawing needs from the app's settings: the UI font and where the
// sprite pictures are. Shared by the window and the offscreen screenshot.

#include <string>

namespace platform::sdl {

struct RenderOptions {
    // TrueType file of the UI font (DejaVu Sans by default).
    std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // Folder of the sprite pictures, "<name>.png" each; empty keeps the sprite library's folder.
    std::string spritesDirectory;
};

}  // namespace platform::sdl
