#pragma once
// SdlCursorBackend: shows the Cursor through SDL: a colour cursor made from the picture, or SDL's
// default cursor. The window installs one for its lifetime (after SDL's video starts, removed
// before it stops). A driver without cursors (SDL's headless "dummy") keeps the default and the
// failure is logged once per backend.

#include <string>

#include "platform/input/cursor.h"

struct SDL_Cursor;
struct SDL_Surface;

namespace platform::sdl {

class SdlCursorBackend final : public CursorBackend {
public:
    SdlCursorBackend() = default;
    // Shows the default cursor again and frees its own.
    ~SdlCursorBackend() override;
    SdlCursorBackend(const SdlCursorBackend&) = delete;
    SdlCursorBackend& operator=(const SdlCursorBackend&) = delete;

    void Show(const Texture& picture, int hotX, int hotY) override;
    void ShowDefault() override;

    // The SDL cursor made for the picture shown now (null while the default shows).
    SDL_Cursor* Current() const { return cursor_; }
    // Why the last picture could not be shown (empty when it was).
    const std::string& LastError() const { return lastError_; }

private:
    SDL_Cursor* cursor_ = nullptr;
    std::string lastError_;
    bool warned_ = false;
};

// The picture as an SDL surface (ARGB, the top row first), for SDL_CreateColorCursor; null when
// SDL cannot make one. The caller frees it.
SDL_Surface* CursorSurface(const Texture& picture);

}  // namespace platform::sdl
