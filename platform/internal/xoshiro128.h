#pragma once
// Xoshiro128: the xoshiro128** pseudo-random generator (Blackman and Vigna), 32-bit outputs,
// seeded through splitmix64. Fully specified integer arithmetic, so a seed gives the same
// sequence with every compiler and standard library. Not for cryptography.

#include <array>
#include <cstdint>

namespace platform::internal {

class Xoshiro128 {
 public:
  using State = std::array<uint32_t, 4>;

  explicit Xoshiro128(uint64_t seed = 0) { Seed(seed); }

  // Restarts the sequence from `seed`; every seed (0 included) gives a valid, distinct state.
  void Seed(uint64_t seed) {
    for (int i = 0; i < 4; i += 2) {
      uint64_t v = SplitMix64(seed);
      s_[i] = static_cast<uint32_t>(v);
      s_[i + 1] = static_cast<uint32_t>(v >> 32);
    }
  }

  uint32_t Next() {
    const uint32_t result = Rotl(s_[1] * 5u, 7) * 9u;
    const uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
  }

  // Uniform integer in [0, bound) without modulo bias; 0 when bound is 0.
  uint32_t Below(uint32_t bound) {
    if (bound == 0) return 0;
    // Lemire's multiply-and-reject.
    uint64_t m = static_cast<uint64_t>(Next()) * bound;
    uint32_t low = static_cast<uint32_t>(m);
    if (low < bound) {
      const uint32_t threshold = (0u - bound) % bound;
      while (low < threshold) {
        m = static_cast<uint64_t>(Next()) * bound;
        low = static_cast<uint32_t>(m);
      }
    }
    return static_cast<uint32_t>(m >> 32);
  }

  // Uniform double in [0, 1) with 53 random bits.
  double NextDouble() {
    const uint64_t hi = Next() >> 5;  // 27 bits
    const uint64_t lo = Next() >> 6;  // 26 bits
    return static_cast<double>((hi << 26) | lo) * (1.0 / 9007199254740992.0);
  }

  const State& state() const { return s_; }
  // Replaces the state; an all-zero state (which would stick at zero) is reseeded with 0 instead.
  void SetState(const State& s) {
    if (s[0] == 0 && s[1] == 0 && s[2] == 0 && s[3] == 0) {
      Seed(0);
    } else {
      s_ = s;
    }
  }

 private:
  static uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
  static uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  State s_{};
};

}  // namespace platform::internal
