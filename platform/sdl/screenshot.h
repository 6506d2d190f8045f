#pragma once
// RenderScreenshot: steps the engine a number of frames drawing offscreen with SDL's software
// renderer (no display needed) and writes the last frame as a PNG file.
//
//     platform::Status s = platform::sdl::RenderScreenshot(engine, "shot.png", 30);
//     if (!s) { std::cerr << s.error().message << "\n"; return 1; }
//
// Each frame is engine.Step(1/60 s). The screen is `width` x `height` pixels while it runs; at
// the end the engine is headless again (no backend, approximate font metrics).

#include <functional>
#include <string>

#include "platform/result.h"
#include "platform/sdl/render_options.h"
#include "platform/texture.h"

namespace platform {
class Engine;
}

namespace platform::sdl {

struct ScreenshotOptions {
    int width = 540;
    int height = 960;
    RenderOptions render;
    // Runs after the last frame, while its font metrics and screen size still hold (a check of
    // how the frame's texts were laid out).
    std::function<void()> afterLastFrame;
};

// Steps `frames` frames (at least one) and writes the last one to `path`.
[[nodiscard]] Status RenderScreenshot(Engine& engine, const std::string& path, int frames,
                                      const ScreenshotOptions& options = {});
// The same, handing back the picture instead of writing it.
[[nodiscard]] Result<Texture> RenderOffscreen(Engine& engine, int frames,
                                              const ScreenshotOptions& options = {});

}  // namespace platform::sdl
