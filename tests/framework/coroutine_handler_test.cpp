// Routine handles on the persistent driver: start, pause, stop and the one completion, and the
// driver's life across scene loads.

#include "framework/routines/coroutine_handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <string>
#include <vector>

#include "platform/capturing_log_sink.h"
#include "platform/engine.h"

namespace {

using Tolm::CoroutineExtention;
using Tolm::CoroutineHandler;
using Driver = Tolm::CoroutineHandler::CoroutineDriver;

// Five of these frames make up the 0.5 s wait tested below; the other routines wait by frames, so
// its length does not matter to them.
constexpr double kFrame = 0.1;

// Counts its steps; waits a frame between them.
platform::Routine Steps(int* steps, int count) {
    for (int i = 0; i < count; ++i) {
        ++*steps;
        co_yield platform::NextFrame{};
    }
}

// The exception leaves on the second resume. A count of 1 therefore shows that the routine ran up
// to its wait before it failed.
platform::Routine Throws(int* steps) {
    ++*steps;
    co_yield platform::NextFrame{};
    throw std::runtime_error("routine failed");
}

// Keeps the argument of each completion call, so a test can check both how often it came and with
// which value. The listener captures `this`, so a Completion must stay in place for as long as a
// handle may still call it.
struct Completion {
    std::vector<bool> calls;
    Tolm::Delegate<bool> Listener() {
        return [this](bool stopped) { calls.push_back(stopped); };
    }
};

class CoroutineHandlerTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    platform::Engine engine;
};

TEST_F(CoroutineHandlerTest, ARoutineThatEndsCompletesOnceWithFalseAndDropsTheRoutine) {
    int steps = 0;
    Completion done;
    auto handle = CoroutineExtention::Run(Steps(&steps, 3));
    // Both listeners append to the same vector, so one completion shows up as two entries.
    handle->OnComplete(done.Listener()).OnComplete(done.Listener());  // chained; two listeners
    handle->Start();  // already running: not started twice
    EXPECT_TRUE(handle->Running());
    EXPECT_EQ(steps, 0);  // the wrapper waits a frame first
    // Far more frames than three steps need, so a second completion would have time to show.
    Frames(10);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(done.calls, (std::vector<bool>{false, false}));
    EXPECT_FALSE(handle->Running());
    EXPECT_FALSE(handle->Routine().Valid());
    handle->Start();  // finished: cannot start again
    Frames(3);
    EXPECT_EQ(done.calls.size(), 2u);
}

TEST_F(CoroutineHandlerTest, StoppedMidWayCompletesOnceAtTheNextStep) {
    int steps = 0;
    Completion done;
    auto handle = CoroutineExtention::Run(Steps(&steps, 100));
    handle->OnComplete(done.Listener());
    Frames(3);
    const int before = steps;
    handle->Stop();
    EXPECT_TRUE(done.calls.empty());  // not yet: at the wrapper's next step
    Frames(1);
    EXPECT_EQ(done.calls, std::vector<bool>{true});
    EXPECT_EQ(steps, before);
    EXPECT_TRUE(handle->Stopped());

    Completion late;
    // A listener added after the completion is not called afterwards, and a second Stop does not
    // complete the handle again.
    handle->OnComplete(late.Listener());
    handle->Stop();
    Frames(5);
    EXPECT_TRUE(late.calls.empty());
    EXPECT_EQ(done.calls.size(), 1u);
}

TEST_F(CoroutineHandlerTest, APausedHandleDoesNotAdvanceUntilResumed) {
    int steps = 0;
    auto handle = CoroutineHandler::Create(Steps(&steps, 5));
    handle->Pause();
    // Start is accepted while paused; the pause holds back the steps, not the start.
    handle->Start();
    Frames(4);
    EXPECT_EQ(steps, 0);
    handle->Resume();
    // Two frames give two steps: the four frames spent paused are not made up for.
    Frames(2);
    EXPECT_EQ(steps, 2);
    handle->Pause();
    Frames(3);
    EXPECT_EQ(steps, 2);
}

TEST_F(CoroutineHandlerTest, WaitsOfTheDrivenRoutineAreHonoured) {
    int ticks = 0;
    // The pointer is a parameter because parameters are copied into the coroutine's own frame. A
    // capture would stay in the lambda object and dangle if the routine outlived it.
    auto waits = [](int* ticks) -> platform::Routine {
        co_yield platform::WaitForSeconds{0.5f};
        ++*ticks;
    };
    Completion done;
    // The test keeps no handle, yet the completion still arrives, so the running routine does not
    // depend on the caller holding one.
    CoroutineExtention::Run(waits(&ticks))->OnComplete(done.Listener());
    // Four frames are 0.4 s, short of the 0.5 s wait. Three more make 0.7 s, which covers the wait
    // and the wrapper's first frame.
    Frames(4);  // the first step has begun the wait
    EXPECT_EQ(ticks, 0);
    Frames(3);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(done.calls, std::vector<bool>{false});
}

TEST_F(CoroutineHandlerTest, AMissingRoutineIsRefusedAndAFailingOneNeverCompletes) {
    EXPECT_THROW(CoroutineHandler::Create(platform::Routine()), std::invalid_argument);
    // A handle outside a shared_ptr (whose Start threw bad_weak_ptr) cannot be made at all.
    static_assert(!std::is_constructible_v<CoroutineHandler, platform::Routine>);

    int steps = 0;
    Completion done;
    platform::CapturingLogSink log;
    auto handle = CoroutineExtention::Run(Throws(&steps));
    handle->OnComplete(done.Listener());
    Frames(5);
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(done.calls.empty());
    // A routine that throws leaves its handle running and its listeners uncalled. The logged
    // exception is the sign of failure, so code waiting for OnComplete hears nothing.
    EXPECT_TRUE(handle->Running());
    EXPECT_FALSE(log.Messages(platform::LogLevel::Exception).empty());
}

TEST_F(CoroutineHandlerTest, TheDriverIsMadeOnceAndOutlivesSceneLoads) {
    engine.Scenes().Register("Splash", [](platform::Scene&) {});
    engine.Scenes().Register("Main", [](platform::Scene&) {});
    engine.Scenes().LoadScene("Splash");

    Driver* driver = Driver::Instance();
    EXPECT_EQ(Driver::Instance(), driver);
    EXPECT_EQ(driver->gameObject().Name(), "[CoroutineDriver]");
    int steps = 0;
    Driver::Run(Steps(&steps, 20));
    Completion done;
    int handled = 0;
    // Six steps do not fit in the two frames before the load, so this completion has to arrive
    // after the scene has changed.
    CoroutineExtention::Run(Steps(&handled, 6))->OnComplete(done.Listener());
    Frames(2);

    engine.Scenes().LoadScene("Main");
    Frames(10);
    platform::Ref<Driver> kept = driver;
    EXPECT_TRUE(kept);
    EXPECT_EQ(Driver::Instance(), driver);
    EXPECT_EQ(engine.FindObjectsOfType<Driver>(true).size(), 1u);
    // 1 step at the start + 2 frames before the load + 10 after it = 13.
    EXPECT_EQ(steps, 13);  // its first step at the start, one a frame since, through the load
    EXPECT_EQ(done.calls, std::vector<bool>{false});
}

TEST_F(CoroutineHandlerTest, ASecondDriverRemovesItself) {
    Driver* driver = Driver::Instance();
    // A Ref reads as false once its object is destroyed, which a raw pointer could not show.
    platform::Ref<Driver> second = platform::GameObject::Create("Extra")->AddComponent<Driver>();
    engine.Step(kFrame);
    EXPECT_FALSE(second);
    EXPECT_EQ(Driver::Instance(), driver);
}

}  // namespace
