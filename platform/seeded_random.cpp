/*
 * Turns raw generator draws into int ranges, with each bound tested again after its assert so that
 * builds without asserts still return a defined value.
 */
#include "platform/seeded_random.h"

#include <cassert>

#include "platform/clock.h"

namespace platform {

SeededRandom SeededRandom::FromClock(const Clock& clock) { return SeededRandom(clock.UtcNow().Ticks()); }

int SeededRandom::Next() { return static_cast<int>(gen_.Below(2147483647u)); }

int SeededRandom::Next(int maxExclusive) {
  assert(maxExclusive >= 0 && "SeededRandom::Next(max) needs max >= 0");
  if (maxExclusive <= 0) return 0;
  return static_cast<int>(gen_.Below(static_cast<uint32_t>(maxExclusive)));
}

int SeededRandom::Next(int minInclusive, int maxExclusive) {
  assert(minInclusive <= maxExclusive && "SeededRandom::Next(min, max) needs min <= max");
  if (minInclusive >= maxExclusive) return minInclusive;
  // Subtracting in 64 bits avoids int overflow: from -2000000000 to 2000000000 the span is
  // 4000000000, which fits uint32_t.
  uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(static_cast<int64_t>(minInclusive) + gen_.Below(span));
}

}  // namespace platform
