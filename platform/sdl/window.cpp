/*
 * Opens a window and runs the engine in it until the engine quits, the stop flag is set, or a
 * frame or time limit is reached. Each pass of the loop turns SDL events into input and engine
 * calls, steps the engine by the time elapsed, presents the result and sleeps for what is left of
 * the frame. One letterbox, worked out from the renderer's output size, places both the drawing
 * and the mouse, so a resize must update it for both. Minimising pauses the engine and stops
 * stepping, while a long loss of focus stops only the drawing.
 */
#include "platform/sdl/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/sdl/render_session.h"
#include "platform/sdl/sdl_cursor_backend.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/time.h"

namespace platform::sdl {
namespace {

void NoDisplay(const std::string& why) {
    std::fprintf(stderr,
                 "cardgame: cannot open a window (%s); run with --headless, or --screenshot FILE to draw "
                 "offscreen\n",
                 why.c_str());
}

// Screen point (pixels from the area's lower-left corner, y up) of a window point.
Vector2 ToScreen(const Letterbox& box, int x, int y) {
    // With the area at y 20 and 640 high, window y 20 gives 640 and window y 660 gives 0. Points
    // on the bars fall outside the area's range and are not clamped.
    return {static_cast<float>(x - box.x), static_cast<float>(box.height - (y - box.y))};
}

// The best renderer SDL has for the window (SDL_RENDER_DRIVER names another), else its software
// renderer.
SDL_Renderer* CreateRenderer(SDL_Window* window, bool accelerated) {
    // If no such renderer can be made, control falls through to the software one.
    if (accelerated) {
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0)) return renderer;
    }
    // By index: a software request by flag alone would still follow SDL_RENDER_DRIVER.
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0)
            return SDL_CreateRenderer(window, i, SDL_RENDERER_SOFTWARE);
    }
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// The string is static, so the name can still be read after the window has closed; it is empty
// before the first one opens.
std::string& RendererName() {
    static std::string name;
    return name;
}

// Installs the window's cursor backend while the window is open.
struct CursorInstall {
    explicit CursorInstall(CursorBackend* backend) { Cursor::SetBackend(backend); }
    ~CursorInstall() { Cursor::SetBackend(nullptr); }
    CursorInstall(const CursorInstall&) = delete;
    CursorInstall& operator=(const CursorInstall&) = delete;
};

// Cleans up on each return path of RunWindow, in reverse order of creation: the renderer before
// its window, and both before the video subsystem. videoUp is set only once the subsystem has
// started, so a failed start is not undone.
struct WindowResources {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool videoUp = false;
    ~WindowResources() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (videoUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

}  // namespace

// A 1000 x 800 window gives an area of 450 x 800 at x 275. A 300 x 800 window is too narrow for
// 450, so the area becomes 300 x 533 at y 133.
Letterbox LetterboxFor(int windowWidth, int windowHeight) {
    windowWidth = std::max(windowWidth, 1);
    windowHeight = std::max(windowHeight, 1);
    // 9:16: the height decides unless the window is narrower than that.
    int width = windowHeight * 9 / 16, height = windowHeight;
    if (width > windowWidth) {
        width = windowWidth;
        height = windowWidth * 16 / 9;
    }
    // Integer division can reach zero: a window 1 pixel high gives a width of 9 / 16 = 0.
    width = std::max(width, 1);
    height = std::max(height, 1);
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

const std::string& LastWindowRendererName() { return RendererName(); }

int RunWindow(Engine& engine, const WindowOptions& options) {
    // Declared first so that it is destroyed last: the session below draws with this renderer and
    // must be gone before it.
    WindowResources res;
    // Without any display to talk to, say so before SDL probes the video back ends (which print
    // lines of their own).
    const auto set = [](const char* name) { return std::getenv(name) != nullptr && *std::getenv(name) != 0; };
    // A variable that is set but empty counts as unset. Naming a driver in SDL_VIDEODRIVER passes
    // this check; the one after SDL has started looks at the driver really in use.
    if (!options.allowHeadlessVideoDriver && !set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) {
        NoDisplay("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        return 1;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        NoDisplay(SDL_GetError());
        return 1;
    }
    res.videoUp = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!options.allowHeadlessVideoDriver && driver &&
        (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) {
        NoDisplay(std::string("no display: the video driver is '") + driver + "'");
        return 1;
    }
    res.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(options.width, 90), std::max(options.height, 160),
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (res.window) res.renderer = CreateRenderer(res.window, options.preferAcceleratedRenderer);
    // Also covers a window that could not be created, since the renderer then stays null.
    if (!res.renderer) {
        NoDisplay(SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info{};
    RendererName() = SDL_GetRendererInfo(res.renderer, &info) == 0 && info.name ? info.name : "";
    SDL_SetWindowMinimumSize(res.window, 90, 160);

    // Asks for the real size in pixels, as the window may not have been given the size requested.
    int ww = 0, wh = 0;
    SDL_GetRendererOutputSize(res.renderer, &ww, &wh);
    Letterbox box = LetterboxFor(ww, wh);
    RenderSession session(res.renderer, box.width, box.height, options.render);
    session.SetViewport(box.x, box.y, box.width, box.height);
    if (!session.FontError().empty())
        std::fprintf(stderr, "cardgame: %s; text is not drawn\n", session.FontError().c_str());
    SDL_StartTextInput();
    // The system cursor shows what game code asks for (a brush over a drawing) while it is open.
    SdlCursorBackend cursor;
    // Declared after `cursor`, so it is destroyed first and Cursor lets go of the backend before
    // the backend is gone.
    CursorInstall cursorInstall(&cursor);
    if (options.onOpened) options.onOpened();

    InputState& input = Input::State();
    bool minimised = false;
    bool focused = true;
    bool drawing = true;
    long long frames = 0;
    Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    double unfocusedSeconds = 0;  // frame time stepped since focus was lost
    // The flag is optional; without one the loop is never stopped this way.
    const auto stopRequested = [&] { return options.stopRequested && options.stopRequested->load(); };
    // While hidden or long without focus nothing is drawn: the backend is detached, so the
    // Render phase builds no frame, and nothing is presented.
    const auto setDrawing = [&](bool on) {
        if (on == drawing) return;
        drawing = on;
        render::Renderer::Current().SetBackend(on ? &session.Backend() : nullptr);
    };
    while (!engine.QuitRequested()) {
        if (stopRequested()) {
            engine.Quit();  // as closing the window: quit notifications, settings committed
            break;
        }
        SDL_Event e;
        // Minimised, the loop sleeps on the event queue, waking now and then to see the stop flag.
        bool waitForEvent = minimised;
        // Only the first call waits, for up to 100 ms; events queued behind it are then polled
        // without waiting. On a timeout the pass ends and the stop flag is looked at again.
        while (waitForEvent ? SDL_WaitEventTimeout(&e, 100) : SDL_PollEvent(&e)) {
            waitForEvent = false;
            switch (e.type) {
                case SDL_QUIT:
                    engine.Quit();
                    break;
                case SDL_WINDOWEVENT:
                    switch (e.window.event) {
                        case SDL_WINDOWEVENT_SIZE_CHANGED:
                            SDL_GetRendererOutputSize(res.renderer, &ww, &wh);
                            box = LetterboxFor(ww, wh);
                            session.SetViewport(box.x, box.y, box.width, box.height);
                            break;
                        case SDL_WINDOWEVENT_MINIMIZED:
                            // Guarded by the flag, so a repeated event does not pause twice. The
                            // resume below is guarded likewise, since a window can be restored or
                            // maximised without having been minimised.
                            if (!minimised) engine.Pause(true);
                            minimised = true;
                            break;
                        case SDL_WINDOWEVENT_RESTORED:
                        case SDL_WINDOWEVENT_MAXIMIZED:
                            if (minimised) engine.Pause(false);
                            minimised = false;
                            last = SDL_GetPerformanceCounter();  // the minimised time is no frame time
                            break;
                        case SDL_WINDOWEVENT_FOCUS_GAINED:
                            focused = true;
                            engine.Focus(true);
                            break;
                        case SDL_WINDOWEVENT_FOCUS_LOST:
                            // Starts the count only when focus is really lost, so a second such
                            // event does not prolong the drawing.
                            if (focused) unfocusedSeconds = 0;
                            focused = false;
                            engine.Focus(false);
                            // Releases that happen while another window has the focus may not
                            // arrive here, and keys or buttons would stay held.
                            input.ReleaseAll();
                            break;
                    }
                    break;
                case SDL_MOUSEMOTION:
                    input.SetMousePosition(ToScreen(box, e.motion.x, e.motion.y));
                    break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP: {
                    // The position goes in before the button, so a click counts where it happened
                    // even if no motion event came first.
                    input.SetMousePosition(ToScreen(box, e.button.x, e.button.y));
                    int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                                 : e.button.button == SDL_BUTTON_RIGHT  ? 1
                                 : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                        : -1;
                    if (e.type == SDL_MOUSEBUTTONDOWN)
                        input.PressMouseButton(button);
                    else
                        input.ReleaseMouseButton(button);
                    break;
                }
                case SDL_MOUSEWHEEL:
                    input.AddMouseScroll({e.wheel.preciseX, e.wheel.preciseY});
                    break;
                case SDL_KEYDOWN:
                    // Auto-repeat is dropped, so a held key is pressed once.
                    if (!e.key.repeat) input.PressKey(ToKeyCode(e.key.keysym.sym));
                    // Backspace repeats while held, as typing does.
                    else if (e.key.keysym.sym == SDLK_BACKSPACE)
                        input.PressKey(KeyCode::Backspace);
                    break;
                case SDL_KEYUP:
                    input.ReleaseKey(ToKeyCode(e.key.keysym.sym));
                    break;
                case SDL_TEXTINPUT:
                    input.AddTypedText(e.text.text);
                    break;
            }
            if (engine.QuitRequested()) break;
        }
        if (engine.QuitRequested()) break;
        // No step is taken and no frame counted while minimised, so maxFrames makes no progress
        // either.
        if (minimised) continue;

        Uint64 now = SDL_GetPerformanceCounter();
        double dt = static_cast<double>(now - last) / static_cast<double>(frequency);
        last = now;
        // A fixed step replaces the measured time but still passes through the cap below, so 0.5
        // would become 0.25.
        if (options.fixedDeltaSeconds > 0) dt = options.fixedDeltaSeconds;
        dt = std::min(dt, 0.25);  // a stall (a breakpoint, a drag of the window) is no long frame
        if (!focused) unfocusedSeconds += dt;
        // Must come before Step, whose Render phase depends on whether a backend is attached. The
        // time compared is the sum of the capped steps, not of the clock.
        setDrawing(focused || unfocusedSeconds < kUnfocusedDrawSeconds);
        engine.Step(dt);
        ++frames;
        if (drawing) SDL_RenderPresent(res.renderer);
        // Counts steps, including those taken while nothing was drawn.
        if (options.maxFrames > 0 && frames >= options.maxFrames) break;
        if (options.maxSeconds > 0 && Time::TimeSinceStart() >= options.maxSeconds) break;

        // With a fixed step the loop does not sleep and runs as fast as it can.
        if (options.fixedDeltaSeconds > 0) continue;
        int fps = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : 60;
        double frameSeconds = 1.0 / fps;
        double spent =
            static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(frequency);
        // At 60 frames a second with 5 ms spent, 11.67 ms remain and the cast cuts that to 11.
        // Step and present both count as spent, and a frame that overran does not sleep.
        if (spent < frameSeconds) SDL_Delay(static_cast<Uint32>((frameSeconds - spent) * 1000.0));
    }
    setDrawing(true);  // the session detaches its backend itself
    SDL_StopTextInput();
    return 0;
}

}  // namespace platform::sdl
