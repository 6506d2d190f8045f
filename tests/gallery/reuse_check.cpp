/*
 * Runs the engine against a software renderer on an in-memory surface and compares, at chosen
 * frames, the picture read back from the running session with the same commands drawn afresh. The
 * message doubles as the stop signal: once it is non-empty, the frame, row and column loops all
 * end.
 */
#include "gallery/reuse_check.h"

#include <SDL.h>

#include "platform/engine.h"
#include "platform/render/renderer.h"
#include "platform/sdl/render_session.h"

namespace gallery {

std::string CheckReusedFrames(platform::Engine& engine, int frames, const platform::sdl::ScreenshotOptions& options) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    std::string problem = renderer ? "" : std::string("cannot render offscreen: ") + SDL_GetError();
    if (renderer) {
        platform::sdl::RenderSession session(renderer, options.width, options.height, options.render, surface);
        platform::render::Renderer& drawing = platform::render::Renderer::Current();
        // With `frames` at 20, the frames compared are 6, 12, 18 and 20; the rest are only
        // stepped.
        for (int frame = 1; frame <= frames && problem.empty(); ++frame) {
            engine.Step(1.0 / 60.0);
            // Early frames keep their copies, later ones put them back.
            if (frame % 6 != 0 && frame != frames) continue;
            const platform::Texture reused = session.Backend().ReadFrame();
            // Uses the last frame's own commands and clear colour, so both pictures come from the
            // same input.
            const platform::Texture whole = session.Backend().DrawAfresh(drawing.LastFrame(), drawing.clearColor);
            for (int y = 0; y < reused.Height() && problem.empty(); ++y)
                for (int x = 0; x < reused.Width() && problem.empty(); ++x)
                    if (!(reused.GetPixel(x, y) == whole.GetPixel(x, y)))
                        problem = "frame " + std::to_string(frame) + " drawn from its copies differs from it drawn whole at " +
                                  std::to_string(x) + ", " + std::to_string(y) + " (" +
                                  std::to_string(session.Backend().ReusedCommandCount()) + " commands put back)";
        }
    }
    // The session ended with the block above; the renderer goes next, before the surface it draws
    // on.
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    return problem;
}

}  // namespace gallery
