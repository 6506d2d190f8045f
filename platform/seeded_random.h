#pragma once
// SeededRandom: a small seeded generator object, separate from the engine's shared Random, for
// code that wants its own sequence (shuffles, generators of levels and opponents).
//
//     platform::SeededRandom rng(42);                  // same seed, same sequence, everywhere
//     int die = rng.Next(1, 7);                        // 1..6
//     auto fresh = platform::SeededRandom::FromClock(engineClock);  // "a new clock-seeded one"
//
// Our own portable generator (xoshiro128**), not the standard library's distributions, so the
// numbers do not depend on the compiler.

#include <cstdint>

#include "platform/internal/xoshiro128.h"

namespace platform {

class Clock;

class SeededRandom {
 public:
  explicit SeededRandom(int64_t seed) : gen_(static_cast<uint64_t>(seed)) {}
  // A generator seeded from the clock's current UTC ticks. Two made at the same instant of a
  // clock repeat each other (tests with a FakeClock rely on that to be reproducible).
  static SeededRandom FromClock(const Clock& clock);

  // Non-negative integer in [0, 2147483647).
  int Next();
  // Integer in [0, maxExclusive); 0 when maxExclusive is 0. A negative bound is a programming
  // error (asserts; gives 0 in release builds).
  int Next(int maxExclusive);
  // Integer in [minInclusive, maxExclusive); minInclusive when both are equal. min > max is a
  // programming error (asserts; gives minInclusive in release builds).
  int Next(int minInclusive, int maxExclusive);
  // Double in [0, 1).
  double NextDouble() { return gen_.NextDouble(); }

 private:
  internal::Xoshiro128 gen_;
};

}  // namespace platform
