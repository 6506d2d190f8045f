// Cost of one engine frame: 10,000 active components with a per-frame step and 1,000 routines waiting
// on scaled seconds (a few resume every frame). Target: under 1 ms per frame in a release build.

#include <benchmark/benchmark.h>

#include "platform/engine.h"
#include "platform/time.h"
#include "platform/transform.h"

namespace {

using namespace platform;

struct Spinner : Component {
    float angle = 0.0f;
    void Update() override { angle += 90.0f * Time::DeltaTime(); }
};

struct Waiter : Component {};

Routine Pulse(float period, int* pulses) {
    for (;;) {
        co_yield WaitForSeconds{period};
        ++*pulses;
    }
}

void BM_Frame(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 100; ++i) {
        GameObject* group = GameObject::Create("group");
        for (int j = 0; j < 100; ++j) {
            GameObject* o = GameObject::Create("spinner");
            o->GetTransform().SetParent(&group->GetTransform(), false);
            o->AddComponent<Spinner>();
        }
    }
    int pulses = 0;
    Waiter* host = GameObject::Create("routines")->AddComponent<Waiter>();
    for (int i = 0; i < 1000; ++i) host->StartRoutine(Pulse(1.0f + 0.01f * static_cast<float>(i), &pulses));
    for (int i = 0; i < 10; ++i) engine.Step(1.0 / 60.0);  // starts done, lists settled

    for (auto _ : state) engine.Step(1.0 / 60.0);
    benchmark::DoNotOptimize(pulses);
    state.counters["pulses"] = pulses;
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
