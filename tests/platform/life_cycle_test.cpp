// The life cycle of components and the order of one frame.

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/memory_settings_store.h"
#include "platform/prefs.h"
#include "platform/transform.h"
#include "trace_component.h"

namespace platform {
namespace {

using testing::Trace;
using testing::TraceComponent;

// Traces every position of the frame: hooks, a routine, a delayed call, destroys and the settings flush.
class FrameOrderProbe : public TraceComponent {
public:
    using TraceComponent::TraceComponent;
    // StartRoutine runs Steps up to its first co_yield right away, so "Routine-first-step" lands
    // between this Awake and OnEnable.
    void Awake() override {
        TraceComponent::Awake();
        StartRoutine(Steps());
    }
    void Start() override {
        TraceComponent::Start();
        // A delay of zero does not call at once. The call waits for the delayed-call stage, which
        // comes after Update and the routines of the same frame.
        Invoke("call", 0.0f, [this] { Add("DelayedCall"); });
    }
    void Update() override {
        TraceComponent::Update();
        Prefs::SetInt("written", 1);  // flushed at the very end of the frame
    }
    void LateUpdate() override {
        TraceComponent::LateUpdate();
        // Destroying is deferred to the end of the frame, so the object still takes part in
        // rendering hooks and its routine still gets its end-of-frame step.
        Destroy(&gameObject());
    }
    // Records whether the value written in Update is still uncommitted. "settings-pending" proves
    // that destroys come before the flush, so a component may still save settings in OnDestroy.
    void OnDestroy() override {
        TraceComponent::OnDestroy();
        Add(Engine::Current().Settings().HasPendingChanges() ? "settings-pending" : "settings-flushed");
    }

private:
    // Each co_yield names the point where the routine goes on: NextFrame resumes after the next
    // Update, and WaitForEndOfFrame after the render hooks. The traces between them mark both
    // places.
    Routine Steps() {
        Add("Routine-first-step");
        co_yield NextFrame{};
        Add("Routine");
        co_yield WaitForEndOfFrame{};
        Add("Routine-end-of-frame");
    }
};

TEST(LifeCycleTest, OneFrameRunsEveryStepInTheDocumentedOrder) {
    Trace trace;  // outlives the engine, whose shutdown still writes to it
    Engine engine;
    // One hook per phase, named by the phase's number, so hook0 is Input and hook5 is EndOfFrame.
    // The phase is captured by value because the loop variable is gone when the hook runs.
    for (FramePhase phase : {FramePhase::Input, FramePhase::FixedStep, FramePhase::Update, FramePhase::LateUpdate,
                             FramePhase::Render, FramePhase::EndOfFrame}) {
        engine.AddFrameHook(phase, 0, [&trace, phase] { trace.push_back("hook" + std::to_string(int(phase))); });
    }
    // B is made a child of A, so destroying A takes B with it although B never asks for it. B uses
    // the plain TraceComponent, so the extra entries come from A alone.
    engine.Scenes().Register("Tree", [&](Scene&) {
        GameObject* a = GameObject::Create("A");
        a->AddComponent<FrameOrderProbe>(&trace)->traceFixedUpdate = true;
        GameObject* b = GameObject::Create("B");
        b->GetTransform().SetParent(&a->GetTransform());
        b->AddComponent<TraceComponent>(&trace)->traceFixedUpdate = true;
        trace.push_back("built");
    });
    engine.Scenes().LoadScene("Tree");
    // "built" comes first because objects made in a scene builder are awoken after the builder
    // returns. Each object then gets Awake and OnEnable together before the next one's turn.
    EXPECT_EQ(trace, (Trace{"built", "A.Awake", "A.Routine-first-step", "A.OnEnable", "B.Awake", "B.OnEnable"}));

    trace.clear();
    // The fixed step equals the frame time below, so exactly one fixed update is expected.
    engine.Time().SetFixedDeltaTime(0.02f);
    engine.Step(0.02);
    // The whole order is compared at once, so a step that moves, repeats or goes missing fails
    // here. Within a stage components run before the hook of that stage. In the deferred destroy
    // both objects are disabled before either gets OnDestroy.
    EXPECT_EQ(trace, (Trace{"hook0",                                        // input
                            "A.Start", "B.Start",                           // pending starts
                            "A.FixedUpdate", "B.FixedUpdate", "hook1",      // fixed step
                            "A.Update", "B.Update", "hook2",                // per frame
                            "A.Routine", "A.DelayedCall",                   // routines, delayed calls
                            "A.LateUpdate", "B.LateUpdate", "hook3",        // late per frame
                            "hook4",                                        // render
                            "A.Routine-end-of-frame", "hook5",              // end of frame
                            "A.OnDisable", "B.OnDisable",                   // deferred destroy
                            "A.OnDestroy", "A.settings-pending", "B.OnDestroy"}));
    EXPECT_FALSE(engine.Settings().HasPendingChanges());  // flushed after the destroys
}

TEST(LifeCycleTest, AwakeWaitsForTheFirstActivationAndStartWaitsForTheFirstEnable) {
    Trace trace;  // outlives the engine, whose shutdown still writes to it
    Engine engine;
    GameObject* parent = GameObject::Create("P");
    // The parent is switched off before the child is attached and gets its component; otherwise
    // Awake would run as soon as the component is added.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("C");
    child->GetTransform().SetParent(&parent->GetTransform());
    auto* c = child->AddComponent<TraceComponent>(&trace);
    EXPECT_TRUE(trace.empty()) << "inactive in the hierarchy: nothing runs";
    // Disabling before the activation separates the two conditions: Awake needs an active
    // hierarchy, while OnEnable and Start also need the component to be enabled.
    c->SetEnabled(false);
    parent->SetActive(true);
    EXPECT_EQ(trace, (Trace{"C.Awake"})) << "Awake runs for a disabled component, OnEnable does not";
    engine.Step(0.1);
    EXPECT_EQ(trace, (Trace{"C.Awake"})) << "no Start and no Update while disabled";
    c->SetEnabled(true);
    engine.Step(0.1);
    // Toggling the component and then its parent gives two OnDisable and OnEnable pairs. Neither
    // route repeats Awake or Start, which are once per component.
    c->SetEnabled(false);
    c->SetEnabled(true);
    parent->SetActive(false);
    parent->SetActive(true);
    engine.Step(0.1);
    EXPECT_EQ(trace, (Trace{"C.Awake", "C.OnEnable", "C.Start", "C.Update", "C.LateUpdate", "C.OnDisable",
                            "C.OnEnable", "C.OnDisable", "C.OnEnable", "C.Update", "C.LateUpdate"}));
}

TEST(LifeCycleTest, ComponentsAddedDuringAFrameStartOnTheNextFrame) {
    // Makes a new object from inside Update, in the first frame only, as the flag stops later
    // ones. It keeps its own trace pointer to hand on to the new component.
    struct Spawner : TraceComponent {
        Spawner(Trace* trace) : TraceComponent(trace), trace(trace) {}
        void Update() override {
            TraceComponent::Update();
            if (!spawned) GameObject::Create("New")->AddComponent<TraceComponent>(trace);
            spawned = true;
        }
        Trace* trace;
        bool spawned = false;
    };
    Trace trace;  // outlives the engine, whose shutdown still writes to it
    Engine engine;
    GameObject::Create("S")->AddComponent<Spawner>(&trace);
    engine.Step(0.1);
    engine.Step(0.1);
    // New gets Awake and OnEnable at once, in the middle of S's frame, but sits out the LateUpdate
    // of that frame. Its Start comes at the head of the next frame, before S updates.
    EXPECT_EQ(trace, (Trace{"S.Awake", "S.OnEnable", "S.Start", "S.Update", "New.Awake", "New.OnEnable",
                            "S.LateUpdate", "New.Start", "S.Update", "New.Update", "S.LateUpdate",
                            "New.LateUpdate"}));
}

TEST(LifeCycleTest, ObjectsBuiltTogetherAreAllAwokenBeforeAnyStartAndSeeTheirWiring) {
    // Notes in Awake whether the partner had been assigned, which is the only moment that tells
    // the two possible orders apart.
    struct Wired : Component {
        Component* partner = nullptr;
        bool partnerSetInAwake = false;
        void Awake() override { partnerSetInAwake = partner != nullptr; }
    };
    Engine engine;
    Wired* wired = nullptr;
    engine.Scenes().Register("S", [&](Scene&) {
        wired = GameObject::Create("W")->AddComponent<Wired>();
        // The partner is assigned after AddComponent has returned for wired. If Awake ran inside
        // AddComponent, it would still see null.
        wired->partner = GameObject::Create("P")->AddComponent<Wired>();
    });
    engine.Scenes().LoadScene("S");
    EXPECT_TRUE(wired->partnerSetInAwake);
}

TEST(LifeCycleTest, AppNotificationsReachActiveEnabledComponentsAndCommitSettings) {
    auto store = std::make_unique<MemorySettingsStore>();
    // The raw pointer is taken before ownership moves into the options and then the engine. It
    // stays usable as long as the engine keeps the store.
    MemorySettingsStore* memory = store.get();
    Trace trace;
    Engine::Options options;
    options.settings = std::move(store);
    Engine engine(std::move(options));
    GameObject::Create("On")->AddComponent<TraceComponent>(&trace);
    GameObject* off = GameObject::Create("Off");
    off->AddComponent<TraceComponent>(&trace);
    // The component on Off is enabled, but its object is inactive, which is enough to keep the
    // notifications away. Clearing the trace drops the entries from setting up.
    off->SetActive(false);
    trace.clear();

    Prefs::SetInt("k", 1);
    engine.Pause(true);
    EXPECT_EQ(memory->CommitCount(), 1) << "pausing commits what was written";
    engine.Pause(false);
    engine.Focus(false);
    engine.Focus(true);
    // A fresh write gives Quit something to commit, so the count goes from 1 to 2.
    Prefs::SetInt("k", 2);
    engine.Quit();
    EXPECT_EQ(memory->CommitCount(), 2) << "quitting commits what was written";
    EXPECT_TRUE(engine.QuitRequested());
    EXPECT_EQ(trace, (Trace{"On.Pause", "On.Resume", "On.Blur", "On.Focus", "On.Quit"}));
}

// The count follows writes, not frames: one frame without a write commits nothing, and one write
// followed by two frames commits once.
TEST(LifeCycleTest, SettingsAreCommittedAtTheEndOfEveryFrameThatWrote) {
    auto store = std::make_unique<MemorySettingsStore>();
    MemorySettingsStore* memory = store.get();
    Engine::Options options;
    options.settings = std::move(store);
    Engine engine(std::move(options));
    engine.Step(0.1);
    EXPECT_EQ(memory->CommitCount(), 0);
    Prefs::SetInt("a", 1);
    engine.Step(0.1);
    engine.Step(0.1);
    EXPECT_EQ(memory->CommitCount(), 1);
}

TEST(LifeCycleTest, ShutdownDestroysEveryObjectAndRunsHooksLastFirst) {
    Trace trace;
    {
        Engine engine;
        GameObject* kept = GameObject::Create("Kept");
        kept->AddComponent<TraceComponent>(&trace);
        // Kept was created first but moves out of the scene, and at shutdown the scene's objects
        // go before the kept ones.
        DontDestroyOnLoad(kept);
        GameObject::Create("Scene")->AddComponent<TraceComponent>(&trace);
        engine.AddShutdownHook([&] { trace.push_back("hook1"); });
        engine.AddShutdownHook([&] { trace.push_back("hook2"); });
        trace.clear();
    }
    // Shutdown hooks run after the objects are gone, in reverse order of registration, so a later
    // service can still rely on an earlier one.
    EXPECT_EQ(trace, (Trace{"Scene.OnDisable", "Scene.OnDestroy", "Kept.OnDisable", "Kept.OnDestroy", "hook2",
                            "hook1"}));
    EXPECT_EQ(Engine::CurrentOrNull(), nullptr);
    Engine fresh;  // a new engine can be made once the old one is gone
    EXPECT_EQ(&Engine::Current(), &fresh);
}

}  // namespace
}  // namespace platform
