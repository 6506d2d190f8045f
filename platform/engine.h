#pragma once
// Engine: the one running engine of the process: time, scenes, templates, stored settings, the frame
// steps of every component, routines, delayed calls and deferred destroys.
//
//     platform::Engine engine;                       // one at a time; Engine::Current() finds it
//     engine.Scenes().Register("Main", BuildMain);
//     engine.Scenes().LoadScene("Main");
//     for (int i = 0; i < 600; ++i) engine.Step(1.0 / 60);   // tests and bots: simulated time
//
// The engine is stepped: Step(realDelta) runs exactly one frame; the app calls it with the real clock,
// tests with chosen deltas. The order of one frame is written once, at Engine::Step in engine.cpp.
// Other subsystems (pointer input, UI, physics, tweens, audio, the renderer) join the frame through
// frame hooks registered for a phase, without changes to Step:
//
//     engine.AddFrameHook(FramePhase::Input, 0, [&] { pointer.Poll(); });
//     engine.AddFrameHook(FramePhase::FixedStep, 0, [&] { physics.Simulate(Time::FixedDeltaTime()); });
//
// Code that keeps statics tied to the engine (singletons, static events) registers a shutdown hook,
// so the next engine (tests make one per test) starts clean.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/component.h"
#include "platform/frame_time.h"
#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/scene_manager.h"
#include "platform/settings_store.h"
#include "platform/templates.h"

namespace platform {

// Where a frame hook runs; see Engine::Step for the whole order.
enum class FramePhase {
    Input,       // first: polls input so the whole frame sees this frame's taps
    FixedStep,   // once per fixed step, after the components' FixedUpdate (physics)
    Update,      // after the components' Update (tweens)
    LateUpdate,  // after the components' LateUpdate (late tweens, cameras)
    Render,      // after every game step of the frame (drawing, audio mixing)
    EndOfFrame,  // after end-of-frame routines, before deferred destroys
};

struct FrameHookHandle {
    std::uint64_t id = 0;
    bool Valid() const { return id != 0; }
};

class Engine {
public:
    struct Options {
        // The stored settings; a MemorySettingsStore when none is given.
        std::unique_ptr<SettingsStore> settings;
        // Seed of the engine's random source.
        std::uint32_t seed = 0;
        // Where "now" comes from. A FakeClock when none is given, so tests never read the wall clock;
        // the app passes a SystemClock.
        std::unique_ptr<platform::Clock> clock;
    };

    Engine();
    explicit Engine(Options options);
    // Destroys every object (OnDisable, OnDestroy), commits the settings, runs the shutdown hooks.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine; asserts when there is none.
    static Engine& Current();
    static Engine* CurrentOrNull();

    // Runs one frame of `realDeltaSeconds` (negative counts as 0). Not re-entrant.
    void Step(double realDeltaSeconds);
    // True while Step runs.
    bool InFrame() const { return inFrame_; }

    FrameTime& Time() { return time_; }
    const FrameTime& Time() const { return time_; }
    SceneManager& Scenes() { return scenes_; }
    platform::Templates& Templates() { return templates_; }
    SettingsStore& Settings() { return *settings_; }
    // The engine-wide random source, seeded from Options::seed.
    platform::Random& Random() { return random_; }
    // The engine's clock (see Options::clock).
    platform::Clock& Clock() const { return *clock_; }

    // First component of type T on an object active in the hierarchy, in scene, root and depth order
    // (the active scene, then the kept-objects scene).
    template <class T>
    T* FindObjectOfType() const;
    // All components of type T, in scene, root and depth order; inactive objects only when asked.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // App notifications, delivered to every active and enabled component. Pause(true) and Quit also
    // commit the stored settings. Quit sets QuitRequested, which the app's loop obeys.
    void Pause(bool paused);
    void Focus(bool focused);
    void Quit();
    bool QuitRequested() const { return quitRequested_; }
    // True while the engine is being destroyed (its scenes unloading): what outlives it may be gone.
    bool ShuttingDown() const { return shuttingDown_; }

    // Runs `hook` in `phase` of every frame; lower `order` first, then registration order. Hooks added
    // during a phase first run in the next frame's.
    FrameHookHandle AddFrameHook(FramePhase phase, int order, std::function<void()> hook);
    void RemoveFrameHook(FrameHookHandle handle);

    // Runs `hook` when this engine is destroyed, after every object; later hooks run first.
    void AddShutdownHook(std::function<void()> hook);

    // While one is alive, new objects are built without life-cycle calls; when the outermost one ends,
    // every object made meanwhile gets Awake/OnEnable, in creation order. Scene loads, templates and
    // clones use it so behaviours see a finished hierarchy in Awake.
    class ConstructionScope {
    public:
        explicit ConstructionScope(Engine& engine);
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

    private:
        Engine& engine_;
    };

private:
    friend class Object;
    friend class Component;
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    friend class platform::Templates;
    friend void Destroy(Object*, float);
    friend void DontDestroyOnLoad(GameObject*);
    friend GameObject* Instantiate(const GameObject&, Transform*);

    // ---- internal state; see engine.cpp ----
    struct RoutineEntry;
    struct DelayedCall;
    struct FrameHook {
        std::uint64_t id;
        FramePhase phase;
        int order;
        std::function<void()> hook;
        bool removed = false;
    };
    struct StepList {
        std::vector<Component*> items;
        std::size_t holes = 0;
    };
    struct DelayedDestroy {
        Ref<Object> object;
        std::int64_t dueTicks;
    };

    template <class Visit>
    void ForEachObject(Visit&& visit) const;
    void ForEachLiveComponent(const std::function<void(Component&)>& visit);

    // Life cycle.
    void Attached(Component& component);
    void Refresh(Component& component);
    void Activate(Component& component);
    void Deactivate(Component& component);
    void PropagateActive(GameObject& object);
    void JoinStepLists(Component& component);
    void LeaveStepLists(Component& component);
    static void AddTo(StepList& list, Component& component, std::int32_t& index);
    static void RemoveFrom(StepList& list, std::int32_t& index);
    static void Compact(StepList& list, std::int32_t Component::* index);
    void RunStepList(StepList& list, std::int32_t Component::* index, std::uint8_t unusedBit,
                     void (Component::*step)());
    void RunStarts();
    void RunHooks(FramePhase phase);

    // Destroy.
    void QueueDestroy(Object& object, float delaySeconds);
    void RunDestroys();
    void DestroyNow(Object& object);
    void TearDown(GameObject& object);
    void TearDownComponent(Component& component);
    void ForgetComponent(Component& component);

    // Routines and delayed calls.
    RoutineHandle StartRoutine(Component& host, Routine routine);
    void StopRoutine(Component& host, RoutineHandle handle);
    void StopRoutinesOf(Component& host);
    bool Advance(RoutineEntry& entry);
    void RunRoutines(bool endOfFrame);
    void KillRoutine(RoutineEntry& entry);
    void AddDelayedCall(Component& owner, std::string name, float seconds, bool realtime,
                        std::function<void()> call);
    void CancelDelayedCalls(Component& owner, const std::string* name);
    bool HasDelayedCall(const Component& owner, const std::string* name) const;
    void RunDelayedCalls();

    void KeepAcrossLoads(GameObject& root);

    // Cloning.
    GameObject* Clone(const GameObject& original, Transform* parent);
    GameObject* CloneTree(const GameObject& original, CloneMap& map, std::vector<Component*>& copies);

    // Construction scope.
    bool Constructing() const { return constructionDepth_ > 0; }
    void EndConstruction();

    static Engine* current_;

    // First member: makes this engine current before the others are built (they may need it).
    struct Registration {
        explicit Registration(Engine* engine);
    } registration_;
    FrameTime time_;
    std::unique_ptr<SettingsStore> settings_;
    SettingsStore* previousPrefs_ = nullptr;
    platform::Random random_;
    std::unique_ptr<platform::Clock> clock_;
    SceneManager scenes_;
    platform::Templates templates_;

    StepList update_;
    StepList lateUpdate_;
    StepList fixedUpdate_;
    std::vector<Ref<Component>> pendingStart_;

    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::uint64_t nextRoutineId_ = 1;
    RoutineEntry* runningRoutine_ = nullptr;
    bool routinesDirty_ = false;

    std::vector<std::unique_ptr<DelayedCall>> delayedCalls_;
    bool delayedCallsDirty_ = false;

    std::vector<Ref<Object>> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;

    std::vector<std::unique_ptr<FrameHook>> hooks_;
    std::uint64_t nextHookId_ = 1;
    std::vector<std::function<void()>> shutdownHooks_;

    int constructionDepth_ = 0;
    std::vector<Ref<GameObject>> constructed_;

    std::vector<Ref<Component>> startScratch_;
    std::vector<DelayedCall*> dueScratch_;
    std::vector<FrameHook*> hookScratch_;

    bool inFrame_ = false;
    bool inEndOfFramePass_ = false;
    bool quitRequested_ = false;
    bool shuttingDown_ = false;
};

// Shortcuts through Engine::Current().
template <class T>
T* FindObjectOfType() {
    return Engine::Current().FindObjectOfType<T>();
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Engine::Current().FindObjectsOfType<T>(includeInactive);
}

// ---- inline templates ----

template <class Visit>
void Engine::ForEachObject(Visit&& visit) const {
    // Scene, root and depth order; `visit` returns false to stop.
    auto walk = [&](auto& self, const GameObject& object) -> bool {
        if (!visit(object)) return false;
        for (std::size_t i = 0; i < object.ChildCount(); ++i)
            if (!self(self, object.ChildAt(i))) return false;
        return true;
    };
    for (const Scene* scene : {&scenes_.ActiveScene(), &scenes_.KeptScene()})
        for (std::size_t i = 0; i < scene->RootCount(); ++i)
            if (!walk(walk, scene->RootAt(i))) return;
}

template <class T>
T* Engine::FindObjectOfType() const {
    T* found = nullptr;
    ForEachObject([&](const GameObject& object) {
        if (object.ActiveInHierarchy()) found = object.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    ForEachObject([&](const GameObject& object) {
        if (includeInactive || object.ActiveInHierarchy())
            for (std::size_t i = 0; i < object.ComponentCount(); ++i)
                if (auto* t = ComponentCast<T>(&object.ComponentAt(i))) out.push_back(t);
        return true;
    });
    return out;
}

}  // namespace platform
