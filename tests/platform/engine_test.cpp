// The engine: find order, frame hooks, time keeping, fixed steps, one engine at a time.

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/time.h"
#include "platform/transform.h"

namespace platform {
namespace {

// Overrides nothing, so it can be searched for and also stands for a component that needs no call
// per frame.
struct Marker : Component {};
// A search for Marker finds this too, because it derives from Marker.
struct SpecialMarker : Marker {};

TEST(EngineTest, FindReturnsTheFirstActiveAndAllInSceneRootAndDepthOrder) {
    Engine engine;
    auto make = [](const char* name, Transform* parent) {
        GameObject* o = GameObject::Create(name);
        if (parent) o->GetTransform().SetParent(parent);
        o->AddComponent<Marker>();
        return o;
    };
    GameObject* kept = make("kept", nullptr);
    // Created first, yet last in both expected lists: objects kept this way come after the scene's
    // own roots.
    DontDestroyOnLoad(kept);
    GameObject* r1 = make("r1", nullptr);
    // This also hides r1.a below, which is never switched off itself: an object counts as active
    // only if its parents are.
    r1->SetActive(false);
    make("r1.a", &r1->GetTransform());
    GameObject* r2 = make("r2", nullptr);
    make("r2.a", &r2->GetTransform());
    GameObject* r2b = make("r2.b", &r2->GetTransform());
    r2b->AddComponent<SpecialMarker>();
    // GetChild(0) is r2.a. This object is created last but expected right after r2.a and before
    // r2.b, so the search goes depth first and not by time of creation.
    make("r2.a.x", &r2->GetTransform().GetChild(0));

    auto names = [](const std::vector<Marker*>& found) {
        std::vector<std::string> out;
        // r2.b carries both a Marker and a SpecialMarker under one object name; the star tells
        // them apart, so the lists also show the order of components on an object.
        for (Marker* m : found) out.push_back(m->Name() + (dynamic_cast<SpecialMarker*>(m) ? "*" : ""));
        return out;
    };
    EXPECT_EQ(engine.FindObjectOfType<Marker>()->Name(), "r2") << "the inactive r1 is skipped";
    EXPECT_EQ(FindObjectOfType<SpecialMarker>()->Name(), "r2.b");
    EXPECT_EQ(names(engine.FindObjectsOfType<Marker>()),
              (std::vector<std::string>{"r2", "r2.a", "r2.a.x", "r2.b", "r2.b*", "kept"}));
    EXPECT_EQ(names(engine.FindObjectsOfType<Marker>(true)),
              (std::vector<std::string>{"r1", "r1.a", "r2", "r2.a", "r2.a.x", "r2.b", "r2.b*", "kept"}));
}

TEST(EngineTest, FrameHooksRunByOrderAndRegistrationAndChangesTakeEffectNextFrame) {
    Engine engine;
    std::vector<std::string> calls;
    // Declared ahead of the hook that captures it by reference, and filled in before the first
    // Step runs that hook.
    FrameHookHandle late;
    engine.AddFrameHook(FramePhase::Update, 5, [&] { calls.push_back("u5"); });
    FrameHookHandle first = engine.AddFrameHook(FramePhase::Update, -1, [&] {
        calls.push_back("u-1");
        engine.RemoveFrameHook(late);  // removed during its phase: it does not run again
        engine.AddFrameHook(FramePhase::Update, -2, [&] { calls.push_back("added"); });
    });
    late = engine.AddFrameHook(FramePhase::Update, 5, [&] { calls.push_back("u5b"); });
    engine.AddFrameHook(FramePhase::Input, 100, [&] { calls.push_back("input"); });
    engine.Step(0.1);
    // Taken out between frames, so it neither runs nor adds a second hook in the next one. The
    // first frame gives input, u-1, u5, as u5b was removed before its turn and the new hook has to
    // wait; the second gives input, added (order -2), u5.
    engine.RemoveFrameHook(first);
    engine.Step(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"input", "u-1", "u5", "input", "added", "u5"}));
}

TEST(EngineTest, RealAndGameTimeStayExactlyEqualAtScaleOneOverALongRun) {
    Engine engine;
    // 1/60 has no exact binary form, so two clocks that rounded differently would drift apart over
    // this many frames. That is why the checks below ask for exact equality.
    for (int i = 0; i < 360000; ++i) engine.Step(1.0 / 60.0);  // 100 simulated minutes
    EXPECT_EQ(engine.Time().ScaledTicks(), engine.Time().UnscaledTicks());
    EXPECT_EQ(Time::TimeAsDouble(), Time::UnscaledTimeAsDouble());
    EXPECT_EQ(Time::FrameCount(), 360000u);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 6000.0f, 0.01f);
}

TEST(EngineTest, TimeScaleIsAppliedToScaledValuesOnly) {
    Engine engine;
    Time::SetTimeScale(0.5f);
    engine.Step(0.2);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.2f);
    EXPECT_FLOAT_EQ(Time::TimeSinceStart(), 0.1f);
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 0.2f);
    Time::SetTimeScale(0.0f);
    engine.Step(0.2);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::TimeSinceStart(), 0.1f);
    engine.Step(-1.0);  // a negative delta counts as nothing
    // 0.2 + 0.2 from the first two steps: unscaled time went on at scale 0, and the negative step
    // neither added nor took away.
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 0.4f);
}

TEST(EngineTest, FixedStepsCatchUpWithScaledTimeAndSeeTheFixedDelta) {
    struct Physics : Component {
        std::vector<float> deltas;
        int updates = 0;
        // Records what Time reports inside a fixed step, which must be the fixed delta and not the
        // length of the frame.
        void FixedUpdate() override { deltas.push_back(Time::DeltaTime()); }
        void Update() override { ++updates; }
    };
    Engine engine;
    Time::SetFixedDeltaTime(0.02f);
    auto* physics = GameObject::Create("p")->AddComponent<Physics>();
    engine.Step(0.05);  // two steps, 0.01 carried
    EXPECT_EQ(physics->deltas.size(), 2u);
    engine.Step(0.01);  // the carry completes a third
    EXPECT_EQ(physics->deltas.size(), 3u);
    Time::SetTimeScale(0.0f);
    engine.Step(1.0);
    EXPECT_EQ(physics->deltas.size(), 3u) << "no fixed steps at time scale 0";
    Time::SetTimeScale(1.0f);
    engine.Step(3600.0);  // a stall: at most one second of fixed steps, the rest is dropped
    // One second at 0.02 makes 50 steps, on top of the 3 already counted.
    EXPECT_EQ(physics->deltas.size(), 53u);
    engine.Step(0.02);
    // Exactly one more step shows that the rest of the stall is gone; a kept backlog would run
    // many steps here.
    EXPECT_EQ(physics->deltas.size(), 54u);
    // One Update for each of the five Step calls, including the one at time scale 0 and the stall.
    EXPECT_EQ(physics->updates, 5);
    for (float d : physics->deltas) EXPECT_FLOAT_EQ(d, 0.02f);
}

TEST(EngineTest, ComponentsThatDoNotStepLeaveTheFrameListsAndTheRestKeepOrder) {
    struct Counter : Component {
        std::vector<int>* order;
        int id;
        void Update() override { order->push_back(id); }
    };
    Engine engine;
    std::vector<int> order;
    std::vector<Counter*> counters;
    for (int i = 0; i < 5; ++i) {
        GameObject* o = GameObject::Create("c");
        o->AddComponent<Marker>();  // no Update: dropped after its first call
        counters.push_back(o->AddComponent<Counter>());
        counters.back()->order = &order;
        counters.back()->id = i;
    }
    engine.Step(0.1);
    // Two ways to leave the frame: switching off the component, and deactivating its whole object.
    // Both must stop Update without disturbing the order of 0, 2 and 4.
    counters[1]->SetEnabled(false);
    counters[3]->gameObject().SetActive(false);
    engine.Step(0.1);
    // A component that comes back joins at the end, so the third frame reads 0, 2, 4, 1 and not 0,
    // 1, 2, 4.
    counters[1]->SetEnabled(true);
    engine.Step(0.1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 0, 2, 4, 0, 2, 4, 1}));
}

TEST(EngineTest, OnlyOneEngineAtATime) {
    Engine engine;
    EXPECT_EQ(&Engine::Current(), &engine);
    // The statement runs in a child process, so the abort ends only that process and the first
    // engine lives on here.
    EXPECT_DEATH(Engine second, "only one engine at a time");
}

}  // namespace
}  // namespace platform
