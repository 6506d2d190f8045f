#pragma once
// Random: the engine-wide seedable source of random numbers, with the operations the game's
// rules expect of the engine: integer ranges with an exclusive top, float ranges with an
// inclusive top, a value in [0, 1], points in and on the unit ball, uniform rotations and
// colours. The engine owns one instance (seeded from its options); rules receive it rather than
// reaching for a global, so tests choose the seed.
//
//     platform::Random random(7);
//     int slot = random.Range(0, 3);          // 0, 1 or 2
//     float pitch = random.Range(0.9f, 1.1f); // 0.9 .. 1.1, both ends possible
//
// Our own portable generator (xoshiro128**), so a seed gives the same run on every compiler.
// SeededRandom (separate, System-style sequence objects) comes with this header too.

#include <cstdint>

#include "platform/internal/xoshiro128.h"
#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/seeded_random.h"

namespace platform {

class Random {
 public:
  using State = internal::Xoshiro128::State;

  explicit Random(uint32_t seed = 0) { InitState(static_cast<int>(seed)); }

  // Restarts the sequence; the same seed repeats the same draws.
  void InitState(int seed) {
    // Tagged so a SeededRandom built from the same number does not repeat the engine's draws.
    gen_.Seed(static_cast<uint64_t>(static_cast<uint32_t>(seed)) ^ 0x52414E4400000000ull);
  }
  // The whole generator state, to save and later resume a sequence exactly.
  State state() const { return gen_.state(); }
  void SetState(const State& s) { gen_.SetState(s); }

  // Integer in [min, max): max itself is never drawn. min when min == max. When min > max the
  // bounds swap roles: the result lies in (max, min].
  int Range(int min, int max);
  // Float in [min, max] (both ends possible); min when min == max. Reversed bounds are fine.
  float Range(float min, float max);
  // Float in [0, 1], both ends possible.
  float Value() { return static_cast<float>(gen_.Next() >> 9) / 8388607.0f; }

  // Uniform point inside (or on) the unit sphere.
  Vector3 InsideUnitSphere();
  // Uniform point on the surface of the unit sphere (length 1).
  Vector3 OnUnitSphere();
  // Uniform point inside (or on) the unit circle.
  Vector2 InsideUnitCircle();
  // Uniformly distributed rotation.
  Quaternion RotationUniform();
  // Colour with hue, saturation, value and alpha each drawn in its range (in that order).
  Color ColorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f,
                 float saturationMax = 1.0f, float valueMin = 0.0f, float valueMax = 1.0f,
                 float alphaMin = 1.0f, float alphaMax = 1.0f);

 private:
  float Signed() { return Value() * 2.0f - 1.0f; }  // [-1, 1]

  internal::Xoshiro128 gen_;
};

}  // namespace platform
