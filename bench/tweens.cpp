// One frame of 2,000 running tweens. Target: under 0.5 ms per frame.
//
// Two measures: a whole engine frame with the tweens running on 2,000 scene objects (local moves,
// scales and rotations, endless yoyo loops, mixed eases), and the same frame without the tweens;
// the difference is the tweens' share.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine.h"
#include "platform/transform.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace {

using namespace platform;

constexpr int kTweens = 2000;

void MakeTweens() {
  const Ease eases[] = {Ease::Linear, Ease::OutQuad, Ease::InOutSine, Ease::OutBack, Ease::OutBounce};
  for (int i = 0; i < kTweens; ++i) {
    Transform& t = GameObject::Create("card")->transform();
    Tween tween;
    switch (i % 3) {
      case 0: tween = Tweens::LocalMove(t, {1.0f * (i % 17), 2, 3}, 1.5f); break;
      case 1: tween = Tweens::Scale(t, 1.5f, 0.75f); break;
      default: tween = Tweens::LocalRotate(t, {0, 0, 90}, 1.0f); break;
    }
    tween.SetEase(eases[i % 5]).SetLoops(-1, LoopType::Yoyo);
  }
}

void BM_FrameWith2000Tweens(benchmark::State& state) {
  Engine engine;
  MakeTweens();
  engine.Step(1.0 / 60);
  for (auto _ : state) engine.Step(1.0 / 60);
  state.counters["tweens"] = static_cast<double>(TweenManager::Current().ActiveCount());
}
BENCHMARK(BM_FrameWith2000Tweens)->Unit(benchmark::kMicrosecond);

// The baseline: the same 2,000 objects, no tweens.
void BM_FrameSameSceneWithoutTweens(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < kTweens; ++i) GameObject::Create("card");
  engine.Step(1.0 / 60);
  for (auto _ : state) engine.Step(1.0 / 60);
}
BENCHMARK(BM_FrameSameSceneWithoutTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
