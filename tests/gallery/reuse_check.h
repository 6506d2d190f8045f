#pragma once
// The SDL backend puts back what it drew in earlier frames (a copy of the target, redrawing only
// where commands changed): a page kept running must show, frame after frame, exactly what drawing
// each frame whole shows.

#include <string>

#include "platform/sdl/screenshot.h"

namespace platform {
class Engine;
}

namespace gallery {

// Steps `frames` frames drawing offscreen with the backend's copies, and compares some of them
// (the last always) with the same frame drawn whole by a fresh backend. Empty when every compared
// frame was the same; else where they first differed.
std::string CheckReusedFrames(platform::Engine& engine, int frames, const platform::sdl::ScreenshotOptions& options);

}  // namespace gallery
