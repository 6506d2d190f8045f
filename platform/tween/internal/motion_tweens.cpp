/*
 * Builds tweens that read and write a Vector3 only through the given getter and setter. Each Make
 * function prepares a core, and Register hands it to the current TweenManager and wraps it in a
 * Tween. Punch, shake and jump use a start-up callback that records the start value and an apply
 * callback that writes an absolute value from it, so the start-up must run first. The two share
 * that state through a shared_ptr.
 */
#include "platform/tween/internal/motion_tweens.h"

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"
#include "platform/tween/tweens.h"

namespace platform::internal {
namespace {

// Add comes before the move, which leaves core empty. A null target leaves the tween without one.
Tween Register(std::shared_ptr<TweenCore> core, Object* target) {
  TweenManager::Current().Add(core);
  Tween tween(std::move(core));
  if (target) tween.SetTarget(target);
  return tween;
}

// Picks points in a cube and keeps those inside the unit ball, so no direction is favoured. Very
// short vectors are rejected before the division, and up is the fallback after 32 misses.
Vector3 RandomUnit(std::mt19937& rng) {
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  for (int i = 0; i < 32; ++i) {
    Vector3 v(u(rng), u(rng), u(rng));
    float m = v.sqrMagnitude();
    if (m > 1e-4f && m <= 1.0f) return v / std::sqrt(m);
  }
  return Vector3::up;
}

}  // namespace

// Gives one half-wave per swing, shrinking linearly to 0. Elasticity scales only the backward
// half-waves: with vibrato 2 and elasticity 0.5, t = 0.75 gives -1 * 0.5 * 0.25 = -0.125.
float PunchWave(float t, int vibrato, float elasticity) {
  if (t <= 0.0f || t >= 1.0f) return 0.0f;
  int swings = vibrato < 1 ? 1 : vibrato;
  float s = std::sin(Mathf::PI * static_cast<float>(swings) * t);
  if (s < 0.0f) s *= Mathf::Clamp01(elasticity);
  return s * (1.0f - t);
}

Tween MakeValueTween(Vector3Getter getter, Vector3Setter setter, Vector3 end, float seconds, Object* target) {
  auto core = std::make_shared<ValueTween<Vector3>>(std::move(getter), std::move(setter), end, seconds);
  return Register(std::move(core), target);
}

Tween MakePunch(Vector3Getter getter, Vector3Setter setter, Vector3 punch, float seconds, int vibrato,
                float elasticity, Object* target) {
  auto start = std::make_shared<Vector3>();
  auto core = std::make_shared<CustomTween>(
      [getter, start] { *start = getter(); },
      [setter, start, punch, vibrato, elasticity](float t, int) {
        setter(t >= 1.0f || t <= 0.0f ? *start : *start + punch * PunchWave(t, vibrato, elasticity));
      },
      seconds);
  // Linear progress keeps the swings evenly spaced in time.
  core->ease = Ease::Linear;
  return Register(std::move(core), target);
}

Tween MakeShake(Vector3Getter getter, Vector3Setter setter, float seconds, Vector3 strength, int vibrato,
                float randomness, bool fadeOut, ShakeRandomness mode, Object* target) {
  struct State {
    Vector3 start;
    std::vector<Vector3> points;  // offsets; the last is zero
  };
  auto state = std::make_shared<State>();
  // The seed is drawn once, here, and the generator is rebuilt from it at each start-up, so a
  // restarted shake repeats the same offsets.
  std::uint32_t seed = TweenManager::Current().NextSeed();
  // At least two points: one random offset and the closing zero.
  int count = Mathf::Max(2, Mathf::RoundToInt(static_cast<float>(vibrato) * seconds));
  float turn = Mathf::Clamp(randomness, 0.0f, 180.0f);
  if (mode == ShakeRandomness::Harmonic) turn *= 0.5f;
  auto startUp = [getter, state, seed, count, turn, strength, fadeOut, mode] {
    state->start = getter();
    state->points.clear();
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> angle(-turn, turn);
    std::uniform_real_distribution<float> size(0.6f, 1.0f);
    Vector3 direction = RandomUnit(rng);
    for (int i = 0; i < count - 1; ++i) {
      // Each offset points back across the start, turned by at most the allowed angle. A turn of 0
      // shakes along a single line.
      if (i > 0) direction = Quaternion::AngleAxis(angle(rng), RandomUnit(rng)) * (-direction);
      float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
      float scale = mode == ShakeRandomness::Harmonic ? 1.0f : size(rng);
      state->points.push_back(Vector3::Scale(direction, strength) * (fade * scale));
    }
    state->points.push_back(Vector3::zero);
  };
  auto apply = [setter, state](float t, int) {
    const auto& p = state->points;
    if (t <= 0.0f || t >= 1.0f || p.empty()) {
      setter(state->start);
      return;
    }
    // Point k ends segment k, and the first segment leaves from zero. With 10 points, t = 0.25
    // gives x = 2.5, halfway from point 1 to point 2.
    float x = t * static_cast<float>(p.size());
    int k = Mathf::Clamp(Mathf::FloorToInt(x), 0, static_cast<int>(p.size()) - 1);
    Vector3 from = k == 0 ? Vector3::zero : p[static_cast<std::size_t>(k - 1)];
    Vector3 offset = Vector3::LerpUnclamped(from, p[static_cast<std::size_t>(k)], x - static_cast<float>(k));
    setter(state->start + offset);
  };
  auto core = std::make_shared<CustomTween>(std::move(startUp), std::move(apply), seconds);
  core->ease = Ease::Linear;
  return Register(std::move(core), target);
}

Tween MakeJump(Vector3Getter getter, Vector3Setter setter, Vector3 end, float power, int jumps, float seconds,
               Object* target) {
  auto start = std::make_shared<Vector3>();
  int hops = jumps < 1 ? 1 : jumps;
  auto core = std::make_shared<CustomTween>(
      [getter, start] { *start = getter(); },
      [setter, start, end, power, hops](float t, int) {
        if (t >= 1.0f) {
          setter(end);
          return;
        }
        float x = t * static_cast<float>(hops);
        float f = x - std::floor(x);
        // The parabola is 0 at both ends of a hop and 1 in its middle, so power is the height of
        // each hop above the straight path.
        float arc = 4.0f * f * (1.0f - f);
        setter(Vector3::LerpUnclamped(*start, end, t) + Vector3::up * (power * arc));
      },
      seconds);
  return Register(std::move(core), target);
}

}  // namespace platform::internal
