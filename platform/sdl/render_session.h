#pragma once
// RenderSession: while alive, the running engine draws through an SDL renderer: the UI font's
// metrics are installed (emoji in colour from the emoji font), the sprite folder set, the emoji
// font installed as the sprite library's rasteriser unless one is installed already, and the
// backend attached to the Renderer. Ending it restores the headless state (approximate metrics,
// no backend, no rasteriser of its own). Internal to platform/sdl.

#include <memory>
#include <string>

#include "platform/sdl/render_options.h"
#include "platform/sdl/sdl_render_backend.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace platform::sdl {

class RenderSession {
public:
    // `target`: the surface a software renderer (SDL_CreateSoftwareRenderer) draws on, if any; the
    // backend then fills some shapes into it itself (SdlRenderBackend).
    RenderSession(SDL_Renderer* renderer, int width, int height, const RenderOptions& options,
                  SDL_Surface* target = nullptr);
    ~RenderSession();
    RenderSession(const RenderSession&) = delete;
    RenderSession& operator=(const RenderSession&) = delete;

    SdlRenderBackend& Backend() { return *backend_; }
    // Why text will not show, when the font could not be read (empty otherwise).
    const std::string& FontError() const { return fontError_; }
    // Why emoji pictures stay placeholders, when the emoji font could not be read (empty otherwise).
    const std::string& EmojiFontError() const { return emojiFontError_; }
    // Moves the drawing to a new viewport (window resized); the screen takes its size.
    void SetViewport(int x, int y, int width, int height);

private:
    std::shared_ptr<SdlFont> font_;
    std::shared_ptr<SdlEmojiFont> emoji_;
    bool installedEmoji_ = false;  // the session installed emoji_ into the sprite library
    std::unique_ptr<SdlRenderBackend> backend_;
    std::string fontError_;
    std::string emojiFontError_;
};

}  // namespace platform::sdl
