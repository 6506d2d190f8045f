// The desktop window's loop, run on SDL's headless "dummy" video driver (no display needed), and
// its letterboxing.

#include "platform/sdl/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/scoped_data_folder.h"
#include "platform/sqlite_settings_store.h"
#include "platform/time.h"

namespace platform::sdl {
namespace {

TEST(WindowTest, LetterboxKeepsNineBySixteenCentred) {
    struct Case {
        int w, h;
        Letterbox want;
    } cases[] = {
        {540, 960, {0, 0, 540, 960}},
        {1000, 960, {230, 0, 540, 960}},  // wide: bars left and right
        {540, 1200, {0, 120, 540, 960}},  // tall: bars above and below
        {0, 0, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Letterbox got = LetterboxFor(c.w, c.h);
        EXPECT_EQ(got.x, c.want.x);
        EXPECT_EQ(got.y, c.want.y);
        EXPECT_EQ(got.width, c.want.width);
        EXPECT_EQ(got.height, c.want.height);
    }
}

// Asks the engine to quit in its third frame, as closing the window does.
class QuitOnThirdFrame : public Component {
public:
    void Update() override {
        if (Time::FrameCount() == 3) Engine::Current().Quit();
    }
};

class WindowLoopTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    void TearDown() override { unsetenv("SDL_VIDEODRIVER"); }
};

TEST_F(WindowLoopTest, RunsFramesUntilTheEngineQuitsAndDrawsThem) {
    Engine engine;
    GameObject::Create("Quitter")->AddComponent<QuitOnThirdFrame>();
    WindowOptions options;
    options.allowHeadlessVideoDriver = true;
    options.maxFrames = 100;  // a safety net; the component quits first
    options.fixedDeltaSeconds = 1.0 / 60;
    EXPECT_EQ(RunWindow(engine, options), 0);
    EXPECT_EQ(Time::FrameCount(), 3u);
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 3.f / 60);
    EXPECT_EQ(render::Renderer::Current().FramesDrawn(), 3u);
    EXPECT_EQ(Screen::Width(), 540);
    EXPECT_EQ(Screen::Height(), 960);
    EXPECT_EQ(render::Renderer::Current().Backend(), nullptr);  // detached again
}

// The app's handler: SDL keeps a handler that is installed before it starts, so only this flag
// tells the window loop.
std::atomic<bool> signalled{false};
void OnSignal(int) { signalled = true; }

// Sends this process SIGTERM in its third frame; stores a value when told to quit.
class TerminateOnThirdFrame : public Component {
public:
    void Update() override {
        if (Time::FrameCount() == 3) std::raise(SIGTERM);
    }
    void OnApplicationQuit() override { Prefs::SetString("quit_seen", "yes"); }
};

TEST_F(WindowLoopTest, SigtermClosesTheWindowAndCommitsTheSettings) {
    ScopedDataFolder folder;
    Engine::Options engineOptions;
    engineOptions.settings = SqliteSettingsStore::OpenInDataFolder();
    Engine engine(std::move(engineOptions));
    GameObject::Create("Terminator")->AddComponent<TerminateOnThirdFrame>();
    signalled = false;
    auto previous = std::signal(SIGTERM, OnSignal);
    WindowOptions options;
    options.allowHeadlessVideoDriver = true;
    options.maxFrames = 100;
    options.fixedDeltaSeconds = 1.0 / 60;
    options.stopRequested = &signalled;
    const int code = RunWindow(engine, options);
    std::signal(SIGTERM, previous);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Time::FrameCount(), 3u);  // stopped at the next pass, not at the frame limit
    EXPECT_TRUE(engine.QuitRequested());
    // Committed to disk while the engine still runs: a second reader sees it.
    SqliteSettingsStore reader(folder.Path() / SqliteSettingsStore::kFileName);
    EXPECT_EQ(reader.GetString("quit_seen", ""), "yes");
}

// Loses the window's focus in frame 5, gets it back in frame 200, quits in frame 210; records
// how many frames the renderer had drawn at each frame's start.
class FocusScript : public Component {
public:
    std::vector<std::uint64_t> drawnAtStart;
    void Update() override {
        drawnAtStart.push_back(render::Renderer::Current().FramesDrawn());
        const auto frame = Time::FrameCount();
        if (frame == 5 || frame == 200) {
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.event = frame == 5 ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_FOCUS_GAINED;
            SDL_PushEvent(&e);
        }
        if (frame == 210) Engine::Current().Quit();
    }
};

TEST_F(WindowLoopTest, LongWithoutFocusItStepsButDrawsNothing) {
    Engine engine;
    auto* script = GameObject::Create("Focus")->AddComponent<FocusScript>();
    WindowOptions options;
    options.allowHeadlessVideoDriver = true;
    options.maxFrames = 400;
    options.fixedDeltaSeconds = 1.0 / 60;
    ASSERT_EQ(RunWindow(engine, options), 0);
    EXPECT_EQ(Time::FrameCount(), 210u);  // the game went on all along
    const auto& drawn = script->drawnAtStart;  // [i]: frames drawn before frame i + 1
    ASSERT_EQ(drawn.size(), 210u);
    // Frame 6 sees the focus loss; frames keep drawing for 2 s (120 frames) of frame time.
    EXPECT_EQ(drawn[6 + 120 - 1], 6u + 120 - 1);
    EXPECT_EQ(drawn[199], drawn[6 + 120 + 1]);  // nothing drawn after that
    EXPECT_GT(drawn[209], drawn[199]);           // focus back: drawing again
}

TEST_F(WindowLoopTest, WithoutADisplayItSaysSoAndFails) {
    Engine engine;
    ::testing::internal::CaptureStderr();
    int code = RunWindow(engine, {});  // the dummy driver is no display
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_NE(err.find("--headless"), std::string::npos);
    EXPECT_NE(err.find("--screenshot"), std::string::npos);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    EXPECT_EQ(Time::FrameCount(), 0u);
}

}  // namespace
}  // namespace platform::sdl
