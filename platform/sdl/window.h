#pragma once
// RunWindow: plays the engine in a desktop window until it quits.
//
// The window is portrait (540 x 960 by default) and resizable; the game draws in the largest 9:16
// area of it, centred, with black bars beside or above it, and the screen is that area. The mouse
// becomes the pointer (left button, wheel), keys and typed text become key input. Closing the
// window sends the engine's quit notification; minimising sends Pause(true) and stops the frames
// until it is restored (Pause(false)); focus changes send Focus. Frames run at the engine's target
// frame rate (60 when it has none), each stepping the engine with the real time since the last.
//
//     platform::sdl::WindowOptions options;
//     options.render.fontPath = settings.fontPath;
//     return platform::sdl::RunWindow(engine, options);   // the process exit code
//
// Without a display it writes one line to stderr saying so (pointing at --headless and
// --screenshot) and returns 1 without stepping the engine.

#include <functional>
#include <string>

#include "platform/sdl/render_options.h"

namespace platform {
class Engine;
}

namespace platform::sdl {

struct WindowOptions {
    std::string title = "cardgame";
    int width = 540;
    int height = 960;
    RenderOptions render;
    // Stop by itself after this many frames / seconds of game time (0: no limit).
    long long maxFrames = 0;
    double maxSeconds = 0;
    // When > 0, every frame steps exactly this much and frames are not paced to the clock (tests,
    // recordings); otherwise frames step the real time since the last one.
    double fixedDeltaSeconds = 0;
    // Let SDL's headless video drivers ("dummy", "offscreen") count as a display; for tests.
    bool allowHeadlessVideoDriver = false;
    // Runs once the window is open, before the first frame (the app starts audio there, so a run
    // without a display touches no sound device).
    std::function<void()> onOpened;
};

// Runs until the engine asks to quit, the window closes or a limit is reached; returns the exit
// code: 0, or 1 when no window could be opened.
int RunWindow(Engine& engine, const WindowOptions& options = {});

// The largest 9:16 area of a window, centred: x, y, width, height in window pixels (y down).
struct Letterbox {
    int x = 0, y = 0, width = 1, height = 1;
};
Letterbox LetterboxFor(int windowWidth, int windowHeight);

}  // namespace platform::sdl
