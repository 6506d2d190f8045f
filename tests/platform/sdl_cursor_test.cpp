// The SDL cursor: the picture's rows as SDL wants them, a colour cursor on a driver with cursors
// (X11, under Xvfb: see tests/CMakeLists.txt), the logged fallback to the default on SDL's
// headless drivers, and the window installing its backend while it is open.

#include "platform/sdl/sdl_cursor_backend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/capturing_log_sink.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/sdl/window.h"
#include "platform/time.h"

namespace platform::sdl {
namespace {

TEST(SdlCursorTest, TheSurfaceHoldsThePictureTopRowFirst) {
    Texture picture(2, 3, {0, 0, 0, 255});
    // Row 2 of 3 counted from the bottom is the surface's row 0, so this pixel is expected at
    // top[1].
    picture.SetPixel(1, 2, {255, 0, 0, 255});  // top right in our rows, which count from the bottom
    SDL_Surface* surface = CursorSurface(picture);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->w, 2);
    EXPECT_EQ(surface->h, 3);
    const auto* top = static_cast<const Uint32*>(surface->pixels);
    EXPECT_EQ(top[1], 0xFFFF0000u) << "opaque red, ARGB";
    EXPECT_EQ(top[0], 0xFF000000u);
    SDL_FreeSurface(surface);
}

TEST(SdlCursorTest, ShowsAColourCursorWhereTheDriverHasCursorsElseKeepsTheDefaultAndSaysSoOnce) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    CapturingLogSink logs;
    {
        // The inner block destroys the backend, and any cursor it holds, before the video
        // subsystem is shut down.
        SdlCursorBackend backend;
        const Texture brush(8, 8, {0, 0, 255, 255});
        backend.Show(brush, 2, 6);
        // The second request differs in its hot spot. On a headless driver both leave the default
        // cursor in place, yet the log may hold one warning only.
        backend.Show(brush, 3, 6);
        const char* driver = SDL_GetCurrentVideoDriver();
        const bool headless = std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0;
        if (headless) {
            EXPECT_EQ(backend.Current(), nullptr);
            EXPECT_FALSE(backend.LastError().empty());
            ASSERT_EQ(logs.Lines().size(), 1u) << "one warning for both";
            EXPECT_NE(logs.Lines()[0].message.find("the default stays"), std::string::npos);
        } else {
            ASSERT_NE(backend.Current(), nullptr) << backend.LastError();
            EXPECT_EQ(SDL_GetCursor(), backend.Current());
            EXPECT_TRUE(logs.Lines().empty());
            backend.ShowDefault();
            // A null Current() means that no custom cursor is in force, and SDL itself must then
            // report its default one.
            EXPECT_EQ(backend.Current(), nullptr);
            EXPECT_EQ(SDL_GetCursor(), SDL_GetDefaultCursor());
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

struct CursorScript : Component {
    void Update() override {
        if (Time::FrameCount() == 1) Cursor::Set(std::make_shared<Texture>(4, 4), {0, 0});
        if (Time::FrameCount() == 2) {
            recordedWhileOpen = Cursor::Recording().changes.size();
            Engine::Current().Quit();
        }
    }
    // Starts at a value the test does not expect, so a script that never reached its second frame
    // cannot pass for a count of 0.
    std::size_t recordedWhileOpen = 99;
};

TEST(SdlCursorTest, TheWindowShowsTheCursorWhileOpenAndHandsItBackWhenClosed) {
    const char* was = std::getenv("SDL_VIDEODRIVER");
    // Copied because setenv may invalidate the text that getenv returned; afterwards the old
    // pointer serves only to tell whether the variable was set.
    const std::string before = was ? was : "";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Engine engine;
    CapturingLogSink logs;
    auto* script = GameObject::Create("Cursor")->AddComponent<CursorScript>();
    WindowOptions options;
    options.allowHeadlessVideoDriver = true;
    // Ends the loop even if the script's Quit has no effect.
    options.maxFrames = 10;
    options.fixedDeltaSeconds = 1.0 / 60;
    const int code = RunWindow(engine, options);
    if (was) setenv("SDL_VIDEODRIVER", before.c_str(), 1);
    else unsetenv("SDL_VIDEODRIVER");
    ASSERT_EQ(code, 0);
    EXPECT_EQ(script->recordedWhileOpen, 0u) << "the window's backend took the change";
    ASSERT_EQ(Cursor::Recording().changes.size(), 1u) << "closed, the stand-in is shown the cursor in force";
    EXPECT_TRUE(Cursor::Recording().changes[0].custom);
}

}  // namespace
}  // namespace platform::sdl
