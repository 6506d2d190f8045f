// Routines: every wait, stopping, hand-driven routines; and delayed calls.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/capturing_log_sink.h"
#include "platform/engine.h"
#include "platform/time.h"
#include "platform/transform.h"

namespace platform {
namespace {

// With this step, frame n falls at n * 0.1 seconds, which is how the expected frames below are
// worked out.
constexpr double kFrame = 0.1;
using Frames = std::vector<std::uint64_t>;

// Adds nothing to Component; routines and delayed calls need some component to belong to.
struct Host : Component {};

Host* MakeHost(const char* name = "host") { return GameObject::Create(name)->AddComponent<Host>(); }

// Records the frame of every step after the first.
Routine Repeat(Frames* frames, std::function<Routine::Wait()> wait, int times) {
    // The coroutine keeps its own copy of wait, so a temporary lambda may be passed. It keeps just
    // a pointer to the frames, so that vector has to outlive the routine. A fresh wait is made on
    // each turn, so a timed one counts from the frame it is yielded in.
    for (int i = 0; i < times; ++i) {
        co_yield wait();
        frames->push_back(Time::FrameCount());
    }
}

// Started in frame 0, it resumes in frames 1 and 2 and records 200. The pointer is used on the
// last line alone, so a caller that never runs it that far may pass null.
Routine Nested(Frames* frames) {
    co_yield NextFrame{};
    co_yield NextFrame{};
    frames->push_back(Time::FrameCount() * 100);  // the nested routine's end, marked apart
}

// The routine is made by a function and not stored, because a case can build it only once its
// engine and frame list exist.
struct WaitCase {
    const char* label;
    float timeScale;
    std::function<Routine(Frames*)> make;
    Frames expected;  // frames the routine resumed in, stepping 0.1 s from frame 0
};

TEST(RoutineTest, EveryWaitResumesOnTheExpectedFrame) {
    // A wait ends on the first frame at or past its due time: 0.25 s is due in frame 3, and the
    // next one, counted from 0.3, is due at 0.55 and ends in frame 6. At half speed a frame adds
    // 0.05, so 0.25 takes five. The float 0.3f is slightly more than 0.3, so the case that ends on
    // a frame also needs some allowance for rounding. A condition that already holds still costs a
    // frame, hence 4 and then 5.
    const std::vector<WaitCase> cases = {
        {"next frame", 1, [](Frames* f) { return Repeat(f, [] { return NextFrame{}; }, 3); }, {1, 2, 3}},
        {"a zero wait still yields to the next frame", 1,
         [](Frames* f) { return Repeat(f, [] { return WaitForSeconds{0}; }, 2); }, {1, 2}},
        {"a zero wait at time scale 0 too", 0,
         [](Frames* f) { return Repeat(f, [] { return WaitForSeconds{0}; }, 2); }, {1, 2}},
        {"scaled seconds", 1, [](Frames* f) { return Repeat(f, [] { return WaitForSeconds{0.25f}; }, 2); }, {3, 6}},
        {"scaled seconds that end on a frame", 1,
         [](Frames* f) { return Repeat(f, [] { return WaitForSeconds{0.3f}; }, 2); }, {3, 6}},
        {"scaled seconds at half speed", 0.5f,
         [](Frames* f) { return Repeat(f, [] { return WaitForSeconds{0.25f}; }, 1); }, {5}},
        {"scaled seconds frozen at time scale 0", 0,
         [](Frames* f) { return Repeat(f, [] { return WaitForSeconds{0.1f}; }, 1); }, {}},
        {"real seconds ignore the time scale", 0,
         [](Frames* f) { return Repeat(f, [] { return WaitForSecondsRealtime{0.25f}; }, 2); }, {3, 6}},
        {"wait until", 1,
         [](Frames* f) { return Repeat(f, [] { return WaitUntil{[] { return Time::FrameCount() >= 4; }}; }, 2); },
         {4, 5}},
        {"wait while", 1,
         [](Frames* f) { return Repeat(f, [] { return WaitWhile{[] { return Time::FrameCount() < 4; }}; }, 1); },
         {4}},
        {"end of frame", 1, [](Frames* f) { return Repeat(f, [] { return WaitForEndOfFrame{}; }, 3); }, {1, 2, 3}},
        {"nested routine: its end, then the parent in the same frame", 1,
         [](Frames* f) { return Repeat(f, [f] { return Routine::Wait(Nested(f)); }, 1); }, {200, 2}},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A new engine per case puts the frame count back to 0 and drops the previous time scale.
        Engine engine;
        engine.Time().SetTimeScale(c.timeScale);
        Frames frames;
        EXPECT_TRUE(MakeHost()->StartRoutine(c.make(&frames)).Valid());
        // Eight steps go past the last expected frame, 6, so a resume too many would show up in
        // the list.
        for (int i = 0; i < 8; ++i) engine.Step(kFrame);
        EXPECT_EQ(frames, c.expected);
    }
}

TEST(RoutineTest, AWaitYieldedDuringAFrameResumesNoEarlierThanTheNextFrame) {
    struct Starter : Component {
        Frames* frames;
        void Update() override {
            // The zero wait is already due when Update yields it. If routines were resumed later
            // in that same frame without a check, it would record 1 instead of 2.
            if (Time::FrameCount() == 1) StartRoutine(Repeat(frames, [] { return WaitForSeconds{0}; }, 1));
        }
    };
    Engine engine;
    Frames frames;
    // The pointer has no initial value, so it must be set before the first step calls Update.
    GameObject::Create("s")->AddComponent<Starter>()->frames = &frames;
    engine.Step(kFrame);
    EXPECT_TRUE(frames.empty());
    engine.Step(kFrame);
    EXPECT_EQ(frames, (Frames{2}));
}

TEST(RoutineTest, WaitingOnAnAsyncOperationResumesOnTheFrameItIsDone) {
    Engine engine;
    AsyncOperation op = AsyncOperation::Create();
    // Completes the operation in the input phase of frame 3, early enough for the routine to
    // resume in that same frame.
    engine.AddFrameHook(FramePhase::Input, 0, [&] {
        if (Time::FrameCount() == 3) op.Complete();
    });
    Frames frames;
    // The lambda holds a copy of op and hands out further copies, so completing the original must
    // be visible through them.
    MakeHost()->StartRoutine(Repeat(&frames, [op] { return op; }, 1));
    for (int i = 0; i < 5; ++i) engine.Step(kFrame);
    EXPECT_EQ(frames, (Frames{3}));
}

TEST(RoutineTest, RoutinesStopByHandleAllAtOnceAndWithTheirObject) {
    Engine engine;
    Frames a, b, c, d;
    GameObject* parent = GameObject::Create("parent");
    Host* host = MakeHost();
    Host* child = MakeHost("child");
    child->transform().SetParent(&parent->GetTransform());
    // A hundred turns is far more than the frames stepped, so a list that stops growing means the
    // routine was stopped and did not finish.
    auto forever = [](Frames* f) { return Repeat(f, [] { return NextFrame{}; }, 100); };
    // Routines a and b share a host, which shows that stopping by handle leaves the other one
    // running.
    RoutineHandle ha = host->StartRoutine(forever(&a));
    host->StartRoutine(forever(&b));
    child->StartRoutine(forever(&c));
    Host* disabled = MakeHost("disabled");
    disabled->StartRoutine(forever(&d));
    disabled->SetEnabled(false);  // disabling the component alone does not stop its routines

    engine.Step(kFrame);
    host->StopRoutine(ha);
    parent->SetActive(false);  // deactivating an ancestor stops the child's routines
    engine.Step(kFrame);
    parent->SetActive(true);   // and they do not come back
    // Ends b after frame 2. The disabled host is a separate object, so d goes on to frame 3.
    host->StopAllRoutines();
    engine.Step(kFrame);
    EXPECT_EQ(a, (Frames{1}));
    EXPECT_EQ(b, (Frames{1, 2}));
    EXPECT_EQ(c, (Frames{1}));
    EXPECT_EQ(d, (Frames{1, 2, 3}));

    Frames e;
    Host* doomed = MakeHost("doomed");
    doomed->StartRoutine(forever(&e));
    // Destruction is deferred to later in the frame, so the routine still gets its resume in frame
    // 4, the first after the three steps above.
    Destroy(&doomed->gameObject());
    engine.Step(kFrame);
    engine.Step(kFrame);
    EXPECT_EQ(e, (Frames{4})) << "runs in the frame it is destroyed in, then stops";
}

TEST(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    Engine engine;
    CapturingLogSink log;
    Host* host = MakeHost();
    host->gameObject().SetActive(false);
    Frames frames;
    // A refusal is reported by an invalid handle and a warning in the log, not by an exception.
    EXPECT_FALSE(host->StartRoutine(Repeat(&frames, [] { return NextFrame{}; }, 1)).Valid());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not active"));
    // Activating the object later must not bring the refused routine to life.
    host->gameObject().SetActive(true);
    engine.Step(kFrame);
    EXPECT_TRUE(frames.empty());
}

// Counts one step before the first wait and two after it. The object is deactivated between those
// two, while the routine is still running, so the engine cannot free it on the spot. The shared
// pointer lives in the routine's frame and shows when that frame is freed.
Routine StopsItself(Host* host, int* steps, std::shared_ptr<int> local) {
    ++*steps;
    co_yield NextFrame{};
    ++*steps;
    host->gameObject().SetActive(false);  // stops this very routine: it must not run on
    ++*steps;
    co_yield NextFrame{};
    ++*steps;
    (void)local;
}

Routine Throws() {
    co_yield NextFrame{};
    // The exception comes on the second step, so it is thrown while the engine is resuming the
    // routine and not while it is being started.
    throw std::runtime_error("boom");
}

TEST(RoutineTest, ARoutineThatStopsItselfOrThrowsEndsCleanly) {
    Engine engine;
    CapturingLogSink log;
    Host* host = MakeHost();
    int steps = 0;
    auto local = std::make_shared<int>(0);
    // Watches the value without keeping it alive. The pointer is moved into the routine next,
    // which leaves the routine as the sole owner; a copy kept here would stop it from expiring.
    std::weak_ptr<int> watch = local;
    host->StartRoutine(StopsItself(host, &steps, std::move(local)));
    MakeHost("thrower")->StartRoutine(Throws());
    engine.Step(kFrame);
    // Frame 1 already takes the count to 3. This further step would raise it to 4 if the stopped
    // routine were still resumed.
    engine.Step(kFrame);
    EXPECT_EQ(steps, 3) << "the step that stopped it runs to its next wait, then nothing more";
    EXPECT_TRUE(watch.expired()) << "the routine's frame (and its parameters) was freed";
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "boom"));
}

Routine Steps(int* counter) {
    ++*counter;
    co_yield WaitForSeconds{2};
    ++*counter;
    co_yield Nested(nullptr);
    ++*counter;
}

TEST(RoutineTest, ARoutineCanBeAdvancedByHandReadingEachWait) {
    Engine engine;  // not needed to step by hand, but Nested reads nothing before its first step
    int counter = 0;
    Routine routine = Steps(&counter);
    EXPECT_EQ(counter, 0) << "nothing runs before the first MoveNext";
    // Driving by hand does not serve the waits: MoveNext runs to the next yield and leaves the
    // wait to be read, so the 2 seconds never pass.
    ASSERT_TRUE(routine.MoveNext());
    EXPECT_EQ(counter, 1);
    ASSERT_TRUE(std::holds_alternative<WaitForSeconds>(routine.Current()));
    EXPECT_EQ(std::get<WaitForSeconds>(routine.Current()).seconds, 2.0f);
    ASSERT_TRUE(routine.MoveNext());
    // Taking the wait moves the nested routine out to the caller and leaves a plain NextFrame in
    // its place.
    Routine::Wait nested = routine.TakeCurrent();
    ASSERT_TRUE(std::holds_alternative<Routine>(nested));
    EXPECT_TRUE(std::holds_alternative<NextFrame>(routine.Current())) << "taken out";
    // Returns false although it does run code: the last increment happens here, then the routine
    // ends without yielding.
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_EQ(counter, 3);
    EXPECT_TRUE(routine.Done());
    EXPECT_FALSE(routine.MoveNext()) << "stays ended";

    Routine failing = Throws();
    ASSERT_TRUE(failing.MoveNext());
    // A hand-driven routine throws to its caller, while one run by the engine has its exception
    // logged.
    EXPECT_THROW(failing.MoveNext(), std::runtime_error);
    EXPECT_TRUE(failing.Done());
}

// A runner that drives another routine by hand and waits for whatever it yields.
Routine Drive(Routine inner) {
    // The inner routine is held by value, so it lives as long as this one does.
    for (;;) {
        co_yield NextFrame{};
        if (!inner.MoveNext()) co_return;
        // Hands the inner wait on to the engine. If it were dropped, the inner routine would
        // advance on the next frame without regard to its own waits.
        co_yield inner.TakeCurrent();
    }
}

Routine Driven(Frames* frames) {
    co_yield WaitForSeconds{0.2f};
    frames->push_back(Time::FrameCount());
    co_yield Nested(frames);
    frames->push_back(Time::FrameCount());
}

TEST(RoutineTest, ARoutineDrivenByHandWaitsForWhatItsStepsYield) {
    Engine engine;
    Frames frames;
    MakeHost()->StartRoutine(Drive(Driven(&frames)));
    for (int i = 0; i < 8; ++i) engine.Step(kFrame);
    // The runner waits a frame before each step: frame 1 runs the first step (0.2 s, due in frame 3),
    // frame 4 the second; its nested routine ends in frame 6 and the last step runs in frame 7.
    EXPECT_EQ(frames, (Frames{4, 600, 7}));
}

// ---- delayed calls ----

TEST(DelayedCallTest, CallsRunWhenDueAndCancelByName) {
    Engine engine;
    Host* host = MakeHost();
    Frames fired;
    auto record = [&] { fired.push_back(Time::FrameCount()); };
    host->Invoke("a", 0.25f, record);
    host->Invoke("b", 0.25f, [&] { fired.push_back(1000); });
    // Two calls may be pending under one name, and this does not replace the first: they are due
    // in frames 3 and 5.
    host->Invoke("a", 0.45f, record);
    EXPECT_TRUE(host->IsInvoking("b"));
    // The call recorded 1000, so it would stand out in the list if cancelling had failed.
    host->CancelInvoke("b");
    EXPECT_FALSE(host->IsInvoking("b"));
    EXPECT_TRUE(host->IsInvoking("a"));
    for (int i = 0; i < 6; ++i) engine.Step(kFrame);
    EXPECT_EQ(fired, (Frames{3, 5}));
    // Without a name this asks about the host's pending calls in general, and a call that has run
    // no longer counts.
    EXPECT_FALSE(host->IsInvoking());
}

TEST(DelayedCallTest, ScaledCallsFreezeAtTimeScaleZeroAndRealtimeCallsDoNot) {
    Engine engine;
    Host* host = MakeHost();
    std::vector<std::string> fired;
    host->Invoke("scaled", 0.2f, [&] { fired.push_back("scaled"); });
    host->InvokeRealtime("real", 0.2f, [&] { fired.push_back("real"); });
    // The scale changes after both calls are added, so the scaled one must follow game time as it
    // passes and not a real due time fixed at the start.
    engine.Time().SetTimeScale(0.0f);
    for (int i = 0; i < 5; ++i) engine.Step(kFrame);
    EXPECT_EQ(fired, (std::vector<std::string>{"real"}));
    engine.Time().SetTimeScale(1.0f);
    // Game time stood still for five frames, so the full 0.2 s is still to run and takes these two
    // steps.
    engine.Step(kFrame);
    engine.Step(kFrame);
    EXPECT_EQ(fired, (std::vector<std::string>{"real", "scaled"}));
}

TEST(DelayedCallTest, EarliestDueRunsFirstAndCallsAddedByACallWaitForTheNextFrame) {
    Engine engine;
    Host* host = MakeHost();
    std::vector<std::string> fired;
    host->Invoke("late", 0.3f, [&] { fired.push_back("late"); });
    // Added second but due first, so calls are ordered by due time and not by when they were
    // added.
    host->Invoke("early", 0.1f, [&] {
        fired.push_back("early@" + std::to_string(Time::FrameCount()));
        // Due at once, yet held until frame 2. Otherwise a call that keeps adding itself with no
        // delay would never let the frame end.
        host->Invoke("again", 0.0f, [&] { fired.push_back("again@" + std::to_string(Time::FrameCount())); });
    });
    engine.Step(0.5);  // both due in one frame
    engine.Step(kFrame);
    EXPECT_EQ(fired, (std::vector<std::string>{"early@1", "late", "again@2"}));
}

TEST(DelayedCallTest, CallsSurviveDeactivationButEndWithTheComponent) {
    Engine engine;
    Host* host = MakeHost();
    int fired = 0;
    host->Invoke("x", 0.1f, [&] { ++fired; });
    // Routines stop when their object is deactivated; delayed calls keep running.
    host->gameObject().SetActive(false);
    engine.Step(kFrame);
    EXPECT_EQ(fired, 1);
    host->Invoke("x", 0.3f, [&] { ++fired; });
    // Destroys the component and not its game object, which is enough to drop the call.
    Destroy(host);
    // Five steps reach 0.5 s, past the 0.3 s delay, so a call still pending would have run.
    for (int i = 0; i < 5; ++i) engine.Step(kFrame);
    EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace platform
