/*
 * Runs the engine against a software renderer on a memory surface and captures the last frame, as
 * a texture or as a PNG file. The file version builds on the texture version, then encodes and
 * writes; each failing stage returns an Io error.
 */
#include "platform/sdl/screenshot.h"

#include <SDL.h>

#include <fstream>
#include <memory>

#include "platform/engine.h"
#include "platform/render/renderer.h"
#include "platform/sdl/render_session.h"

namespace platform::sdl {
namespace {

// The renderer draws on the surface, so it is destroyed first.
struct SurfaceRenderer {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~SurfaceRenderer() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

}  // namespace

Result<Texture> RenderOffscreen(Engine& engine, int frames, const ScreenshotOptions& options) {
    if (options.width < 1 || options.height < 1) {
        return Error{ErrorCode::Io, "screenshot size must be at least 1 x 1"};
    }
    // A software renderer on a plain (opaque) surface: no video subsystem, no display.
    SurfaceRenderer target;
    target.surface =
        SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_RGB888);
    if (target.surface) target.renderer = SDL_CreateSoftwareRenderer(target.surface);
    if (!target.renderer)
        return Error{ErrorCode::Io, std::string("cannot render offscreen: ") + SDL_GetError()};

    // Declared after target, so the session ends first and detaches its backend while the renderer
    // still exists. The return value below is built before either goes, so the capture still has a
    // backend to read from.
    RenderSession session(target.renderer, options.width, options.height, options.render, target.surface);
    // A frames value of 0 or less still steps once, so there is a frame to capture.
    for (int i = 0; i < std::max(frames, 1); ++i) engine.Step(1.0 / 60.0);
    if (options.afterLastFrame) options.afterLastFrame();
    return render::Renderer::Current().CaptureFrame();
}

Status RenderScreenshot(Engine& engine, const std::string& path, int frames,
                        const ScreenshotOptions& options) {
    Result<Texture> frame = RenderOffscreen(engine, frames, options);
    if (!frame) return frame.error();
    std::vector<uint8_t> png = frame->EncodeToPng();
    if (png.empty()) return Error{ErrorCode::Io, "cannot encode the screenshot as PNG"};
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return Error{ErrorCode::Io, "cannot write the screenshot to " + path};
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    out.close();
    // Buffered bytes may reach the disk only at close, so a full disk can first show here.
    if (!out) return Error{ErrorCode::Io, "cannot write the screenshot to " + path};
    return Status::Ok();
}

}  // namespace platform::sdl
