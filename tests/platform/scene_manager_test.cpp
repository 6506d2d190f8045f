// Scene loads: replacing the active scene, kept objects, asynchronous loads.

#include <gtest/gtest.h>

#include "platform/capturing_log_sink.h"
#include "platform/engine.h"
#include "trace_component.h"

namespace platform {
namespace {

using testing::Trace;
using testing::TraceComponent;

// Fixture with two scenes, registered in this order so that Splash has build index 0 and Main has
// 1. Building either one creates a single root object whose TraceComponent appends entries such as
// "main.Awake" to the shared trace, which lets the tests compare the exact order of callbacks.
class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.Scenes().Register("Splash", [this](Scene&) {
            GameObject::Create("splash")->AddComponent<TraceComponent>(&trace);
        });
        engine.Scenes().Register("Main", [this](Scene&) {
            GameObject::Create("main")->AddComponent<TraceComponent>(&trace);
        });
    }
    // Declared before the engine so that it is destroyed after it: components hold a pointer to
    // this trace and may still write to it while the engine is torn down.
    Trace trace;
    Engine engine;
};

TEST_F(SceneManagerTest, LoadReplacesTheSceneButKeepsObjectsMarkedToStay) {
    ASSERT_TRUE(engine.Scenes().LoadScene("Splash"));
    EXPECT_EQ(engine.Scenes().ActiveScene().Name(), "Splash");
    GameObject* kept = GameObject::Create("kept");
    kept->AddComponent<TraceComponent>(&trace);
    DontDestroyOnLoad(kept);
    Ref<GameObject> keptRef = kept;
    Ref<GameObject> splash = &engine.Scenes().ActiveScene().RootAt(0);
    // This frame gets the first Start calls over with. After the clear, the trace holds just what
    // the load causes, and kept.Start is absent from the later expectation.
    engine.Step(0.1);
    trace.clear();

    ASSERT_TRUE(engine.Scenes().LoadScene(1));
    // Outside a frame the load happens inside the call, and the old scene is torn down completely
    // before the new one is built.
    EXPECT_EQ(trace, (Trace{"splash.OnDisable", "splash.OnDestroy", "main.Awake", "main.OnEnable"}));
    EXPECT_FALSE(splash) << "objects of the unloaded scene test missing";
    EXPECT_TRUE(keptRef);
    EXPECT_EQ(engine.Scenes().ActiveScene().BuildIndex(), 1);
    // The kept object is not counted among the new scene's roots; the one root is "main".
    EXPECT_EQ(engine.Scenes().ActiveScene().RootCount(), 1u);
    trace.clear();
    engine.Step(0.1);
    EXPECT_EQ(trace, (Trace{"main.Start", "kept.Update", "main.Update", "kept.LateUpdate", "main.LateUpdate"}));
}

TEST_F(SceneManagerTest, ALoadAskedForDuringAFrameHappensAtItsEnd) {
    struct Loader : Component {
        void Update() override { Engine::Current().Scenes().LoadScene("Main"); }
    };
    engine.Scenes().LoadScene("Splash");
    engine.Scenes().ActiveScene().RootAt(0).AddComponent<Loader>();
    engine.Step(0.1);
    EXPECT_EQ(engine.Scenes().ActiveScene().Name(), "Main");
    EXPECT_EQ(trace.back(), "main.OnEnable");
    // The trace ends with splash.OnDestroy, main.Awake, main.OnEnable, so the third entry from the
    // end is the old scene's last callback.
    EXPECT_EQ(trace[trace.size() - 3], "splash.OnDestroy") << "after the frame's LateUpdate";
}

TEST_F(SceneManagerTest, ALoadAskedForWhileASceneIsBuiltFollowsWhenItIsDone) {
    engine.Scenes().Register("Redirect", [this](Scene&) {
        GameObject::Create("redirect")->AddComponent<TraceComponent>(&trace);
        // Asked for from inside the builder, this load has to wait: the redirect object is still
        // enabled and then torn down in the usual order. Both loads are over when the outer
        // LoadScene returns, with no Step needed.
        Engine::Current().Scenes().LoadScene("Main");
    });
    engine.Scenes().LoadScene("Redirect");
    EXPECT_EQ(engine.Scenes().ActiveScene().Name(), "Main");
    EXPECT_EQ(trace, (Trace{"redirect.Awake", "redirect.OnEnable", "redirect.OnDisable", "redirect.OnDestroy",
                            "main.Awake", "main.OnEnable"}));
}

TEST_F(SceneManagerTest, UnknownScenesFailWithoutThrowing) {
    CapturingLogSink log;
    EXPECT_FALSE(engine.Scenes().LoadScene("Nowhere"));
    EXPECT_FALSE(engine.Scenes().LoadScene(7));
    AsyncOperation op = engine.Scenes().LoadSceneAsync("Nowhere");
    // A failed asynchronous load is done at once, without a frame, and carries its reason in
    // Error().
    EXPECT_TRUE(op.IsDone());
    EXPECT_TRUE(op.Failed());
    EXPECT_NE(op.Error().find("Nowhere"), std::string::npos);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no scene named 'Nowhere'"));
}

TEST_F(SceneManagerTest, AsyncLoadProgressRunsToPointNineThenCompletesByPriority) {
    struct Case {
        LoadPriority priority;
        std::vector<float> progress;  // after each frame, until done
    };
    // Progress grows by a fixed share per frame up to 0.9, and activation takes one frame more.
    // Normal adds 0.3, so 0.9 comes after three frames and 1.0 after the fourth; Low adds 0.09 and
    // needs ten frames plus one.
    for (const Case& c : {Case{LoadPriority::High, {0.9f, 1.0f}},
                          Case{LoadPriority::Normal, {0.3f, 0.6f, 0.9f, 1.0f}},
                          Case{LoadPriority::Low, {0.09f, 0.18f, 0.27f, 0.36f, 0.45f, 0.54f, 0.63f, 0.72f, 0.81f,
                                                   0.9f, 1.0f}}}) {
        SCOPED_TRACE(int(c.priority));
        // The previous case left Main active, and the check inside the loop needs Splash to be the
        // active scene until the load is done.
        engine.Scenes().LoadScene("Splash");
        engine.Scenes().SetBackgroundLoadingPriority(c.priority);
        int completions = 0;
        AsyncOperation op = engine.Scenes().LoadSceneAsync("Main");
        op.OnCompleted([&](const AsyncOperation& done) {
            ++completions;
            EXPECT_FALSE(done.Failed());
            EXPECT_EQ(Engine::Current().Scenes().ActiveScene().Name(), "Main");
        });
        EXPECT_EQ(op.Progress(), 0.0f);
        std::vector<float> seen;
        // The limit of 20 keeps a load that never finishes from hanging the test; the slowest case
        // takes 11 frames.
        while (!op.IsDone() && seen.size() < 20) {
            engine.Step(0.1);
            seen.push_back(op.Progress());
            EXPECT_EQ(engine.Scenes().ActiveScene().Name(), op.IsDone() ? "Main" : "Splash");
        }
        ASSERT_EQ(seen.size(), c.progress.size());
        for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_FLOAT_EQ(seen[i], c.progress[i]) << "frame " << i;
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(SceneManagerTest, AsyncLoadWaitsAtPointNineWhileActivationIsHeldBack) {
    engine.Scenes().SetBackgroundLoadingPriority(LoadPriority::High);
    AsyncOperation op = engine.Scenes().LoadSceneAsync("Main");
    op.SetAllowSceneActivation(false);
    // At high priority the first frame already reaches 0.9, so the other four show that the
    // operation stays there.
    for (int i = 0; i < 5; ++i) engine.Step(0.1);
    EXPECT_FLOAT_EQ(op.Progress(), 0.9f);
    EXPECT_FALSE(op.IsDone());
    op.SetAllowSceneActivation(true);
    engine.Step(0.1);
    EXPECT_TRUE(op.IsDone());
    EXPECT_EQ(engine.Scenes().ActiveScene().Name(), "Main");
}

TEST_F(SceneManagerTest, ARoutineOnAKeptObjectWaitsForTheLoadAndGoesOn) {
    struct Splash : Component {
        std::vector<std::string>* log;
        Routine Run() {
            AsyncOperation op = Engine::Current().Scenes().LoadSceneAsync("Main");
            // Yielding the operation suspends the routine until the load is done, so the name
            // logged next is that of the new scene.
            co_yield op;
            log->push_back("loaded " + Engine::Current().Scenes().ActiveScene().Name());
        }
    };
    std::vector<std::string> log;
    engine.Scenes().LoadScene("Splash");
    auto* splash = GameObject::Create("splash-runner")->AddComponent<Splash>();
    splash->log = &log;
    // Without this the runner would be destroyed along with the Splash scene, and its routine
    // would never get to log.
    DontDestroyOnLoad(splash);
    splash->StartRoutine(splash->Run());
    for (int i = 0; i < 6; ++i) engine.Step(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"loaded Main"}));
}

}  // namespace
}  // namespace platform
