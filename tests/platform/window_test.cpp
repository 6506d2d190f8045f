// The desktop window's loop, run on SDL's headless "dummy" video driver (no display needed), and
// its letterboxing.

#include "platform/sdl/window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/engine.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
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
