#pragma once
// RunWindow: plays the engine in a desktop window until it quits.
//
// The window is portrait (540 x 960 by default) and resizable; the game draws in the largest 9:16
// area of it, centred, with black bars beside or above it, and the screen is that area. The mouse
// becomes the pointer (left button, wheel), keys and typed text become key input, and the system
// cursor shows what platform::Cursor asks for while the window is open. Closing the
// window, or the stop flag that the app's SIGINT/SIGTERM handler raises, sends the engine's quit
// notification (which commits the stored settings); minimising sends Pause(true) and stops the
// frames until it is restored (Pause(false)); focus changes send Focus. Frames run at the engine's
// target frame rate (60 when it has none), each stepping the engine with the real time since the
// last. A window without focus for kUnfocusedDrawSeconds of frame time keeps stepping (focus does
// not pause the game) but draws and presents nothing until it has focus again.
//
// The renderer is the best one SDL offers for the window (a GPU renderer on a desktop; the
// SDL_RENDER_DRIVER environment variable chooses another), and SDL's software renderer when none
// of them starts. The offscreen screenshot always draws with the software renderer.
//
//     platform::sdl::WindowOptions options;
//     options.render.fontPath = settings.fontPath;
//     return platform::sdl::RunWindow(engine, options);   // the process exit code
//
// Without a display it writes one line to stderr saying so (pointing at --headless and
// --screenshot) and returns 1 without stepping the engine.

#include <atomic>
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
    // Read every loop pass (also while minimised); once true the window quits the engine and
    // closes, returning 0. The app's signal handler sets it. Not owned; may be null.
    const std::atomic<bool>* stopRequested = nullptr;
    // Let SDL pick the renderer (true), or force its software renderer (benchmarks compare them).
    bool preferAcceleratedRenderer = true;
};

// Seconds without focus after which the window stops drawing.
inline constexpr double kUnfocusedDrawSeconds = 2.0;

// Runs until the engine asks to quit, the window closes or a limit is reached; returns the exit
// code: 0, or 1 when no window could be opened.
int RunWindow(Engine& engine, const WindowOptions& options = {});

// The largest 9:16 area of a window, centred: x, y, width, height in window pixels (y down).
struct Letterbox {
    int x = 0, y = 0, width = 1, height = 1;
};
Letterbox LetterboxFor(int windowWidth, int windowHeight);

// The name of the renderer the last RunWindow drew with ("software", "opengl", ...; empty before).
const std::string& LastWindowRendererName();

}  // namespace platform::sdl
