/*
 * Turns a picture into an SDL colour cursor and makes it the active one, or falls back to SDL's
 * default. Show builds a surface, makes a cursor from it and hands over from the old cursor; a
 * failure goes through ShowDefault. Between calls at most one cursor is owned, in cursor_, and
 * null there means the default is showing.
 */
#include "platform/sdl/sdl_cursor_backend.h"

#include <SDL.h>

#include "platform/log.h"

namespace platform::sdl {

SDL_Surface* CursorSurface(const Texture& picture) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, picture.Width(), picture.Height(), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    // Our rows count from the bottom; SDL's from the top.
    for (int y = 0; y < picture.Height(); ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < picture.Width(); ++x) {
            const Color32 c = picture.GetPixel(x, picture.Height() - 1 - y);
            row[x] = static_cast<Uint32>(c.a) << 24 | static_cast<Uint32>(c.r) << 16 | static_cast<Uint32>(c.g) << 8 | c.b;
        }
    }
    return surface;
}

SdlCursorBackend::~SdlCursorBackend() { ShowDefault(); }

void SdlCursorBackend::Show(const Texture& picture, int hotX, int hotY) {
    SDL_Surface* surface = CursorSurface(picture);
    SDL_Cursor* made = surface ? SDL_CreateColorCursor(surface, hotX, hotY) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (!made) {
        lastError_ = SDL_GetError();
        if (!warned_) Log::Warning("cursor: cannot show the picture as the cursor (" + lastError_ + "); the default stays");
        warned_ = true;
        ShowDefault();
        return;
    }
    lastError_.clear();
    SDL_SetCursor(made);
    // The old cursor goes only after the new one is active: SDL falls back to its default when the
    // active cursor is freed.
    if (cursor_) SDL_FreeCursor(cursor_);
    cursor_ = made;
}

void SdlCursorBackend::ShowDefault() {
    if (!cursor_) return;
    if (SDL_Cursor* arrow = SDL_GetDefaultCursor()) SDL_SetCursor(arrow);
    SDL_FreeCursor(cursor_);
    cursor_ = nullptr;
}

}  // namespace platform::sdl
