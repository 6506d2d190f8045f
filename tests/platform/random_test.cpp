/*
 * Checks the two random generators by replaying fixed seeds and by testing the bounds and spread
 * of what they return. A generator is a running state that a draw advances, so two sequences match
 * when they start from the same seed or restored state and make the same calls. Adding or
 * reordering draws on a generator therefore changes the values that follow. Seeds are fixed, so
 * the statistical checks repeat exactly from run to run.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <vector>

#include "platform/fake_clock.h"
#include "platform/internal/xoshiro128.h"

using namespace platform;

namespace {

// Takes the generator by reference, so a second call carries on where the first stopped instead of
// repeating it.
std::vector<int> Draws(Random& r, int n, int min, int max) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(r.Range(min, max));
  return out;
}

}  // namespace

TEST(Random, GeneratorMatchesTheReferenceAlgorithm) {
  // xoshiro128** from state {1, 2, 3, 4}, as published with the algorithm.
  internal::Xoshiro128 g;
  g.SetState({1, 2, 3, 4});
  // The first output is rotl(2 * 5, 7) * 9 = 1280 * 9 = 11520. The step after it turns the second
  // state word into 2 ^ (3 ^ 1) = 0, which gives the 0.
  const uint32_t expected[] = {11520u, 0u, 5927040u, 70819200u, 2031721883u, 1637235492u};
  for (uint32_t e : expected) EXPECT_EQ(e, g.Next());
}

TEST(Random, SeedGivesAFixedSequence) {
  // Pinned values: a change here means saved runs and seeded tests replay differently.
  Random r(42);
  EXPECT_EQ((std::vector<int>{314, 989, 417, 326, 703, 522, 200, 709}), Draws(r, 8, 0, 1000));
  SeededRandom s(42);
  std::vector<int> seeded;
  for (int i = 0; i < 8; ++i) seeded.push_back(s.Next(0, 1000));
  EXPECT_EQ((std::vector<int>{413, 969, 3, 539, 650, 594, 684, 522}), seeded);
}

TEST(Random, ReseedingAndStateRepeatDraws) {
  Random a(7), b(7), c(8);
  std::vector<int> first = Draws(a, 20, 0, 100);
  EXPECT_EQ(first, Draws(b, 20, 0, 100));
  EXPECT_NE(first, Draws(c, 20, 0, 100));
  // Reseeding after 20 draws must rewind to the state the constructor made from 7.
  a.InitState(7);
  EXPECT_EQ(first, Draws(a, 20, 0, 100));

  // The state has to be saved before the draws it is meant to replay.
  Random::State saved = a.state();
  std::vector<int> next = Draws(a, 5, 0, 100);
  a.SetState(saved);
  EXPECT_EQ(next, Draws(a, 5, 0, 100));
}

TEST(Random, IntRangeBounds) {
  Random r(1);
  for (int i = 0; i < 2000; ++i) {
    ASSERT_EQ(3, r.Range(3, 3));
    // The upper bound is excluded, so 0 is the one possible result; equal bounds return that
    // bound.
    ASSERT_EQ(0, r.Range(0, 1));
    int v = r.Range(-2, 3);
    ASSERT_TRUE(v >= -2 && v < 3) << v;
    int swapped = r.Range(5, 2);  // reversed bounds: (2, 5]
    ASSERT_TRUE(swapped > 2 && swapped <= 5) << swapped;
    // The span here is 4294967295, which fits in 32 unsigned bits but not in an int.
    int wide = r.Range(INT_MIN, INT_MAX);  // span does not overflow
    ASSERT_LT(wide, INT_MAX);
  }
}

TEST(Random, FloatRangeAndValueStayInside) {
  Random r(2);
  float lo = 1.0f, hi = 0.0f;
  for (int i = 0; i < 20000; ++i) {
    float v = r.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    // Float ranges may return either bound, unlike the int ranges with their excluded upper bound.
    float f = r.Range(0.9f, 1.1f);
    ASSERT_GE(f, 0.9f);
    ASSERT_LE(f, 1.1f);
    ASSERT_EQ(2.5f, r.Range(2.5f, 2.5f));
    float rev = r.Range(1.0f, -1.0f);
    ASSERT_TRUE(rev >= -1.0f && rev <= 1.0f);
  }
  EXPECT_LT(lo, 0.001f);
  EXPECT_GT(hi, 0.999f);
}

TEST(Random, DistributionIsRoughlyUniform) {
  Random r(3);
  std::array<int, 6> buckets{};
  const int n = 60000;
  // Expects 10000 draws per bucket, give or take 500, which is over five standard deviations.
  for (int i = 0; i < n; ++i) ++buckets[static_cast<size_t>(r.Range(0, 6))];
  for (int count : buckets) EXPECT_NEAR(n / 6, count, n / 6 * 0.05) << count;

  SeededRandom s(3);
  std::array<int, 6> seededBuckets{};
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    ++seededBuckets[static_cast<size_t>(s.Next(6))];
    double d = s.NextDouble();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
    sum += d;
  }
  for (int count : seededBuckets) EXPECT_NEAR(n / 6, count, n / 6 * 0.05) << count;
  EXPECT_NEAR(0.5, sum / n, 0.01);
}

TEST(Random, GeometricDraws) {
  Random r(4);
  Vector3 insideSum, onSum;
  for (int i = 0; i < 5000; ++i) {
    Vector3 in = r.InsideUnitSphere();
    ASSERT_LE(in.sqrMagnitude(), 1.0f);
    insideSum += in;
    Vector3 on = r.OnUnitSphere();
    // Scaling to unit length rounds, hence a tolerance here but none for the points inside.
    ASSERT_NEAR(1.0f, on.magnitude(), 1e-5f);
    onSum += on;
    ASSERT_LE(r.InsideUnitCircle().sqrMagnitude(), 1.0f);
    Quaternion q = r.RotationUniform();
    ASSERT_NEAR(1.0f, std::sqrt(Quaternion::Dot(q, q)), 1e-5f);
    Color c = r.ColorHSV();
    ASSERT_EQ(1.0f, c.a);
    ASSERT_TRUE(c.r >= 0 && c.r <= 1 && c.g >= 0 && c.g <= 1 && c.b >= 0 && c.b <= 1);
  }
  // Directions must cancel out; a bias toward one side would pull the mean away from zero.
  EXPECT_LT((insideSum / 5000.0f).magnitude(), 0.05f);  // centred
  EXPECT_LT((onSum / 5000.0f).magnitude(), 0.05f);
}

TEST(SeededRandom, RangesAndClockSeeding) {
  SeededRandom s(9);
  for (int i = 0; i < 1000; ++i) {
    ASSERT_EQ(5, s.Next(5, 5));
    // An empty range gives its lower bound instead of failing.
    ASSERT_EQ(0, s.Next(0));
    int v = s.Next(-3, 4);
    ASSERT_TRUE(v >= -3 && v < 4);
    ASSERT_GE(s.Next(), 0);
    int wide = s.Next(INT_MIN, INT_MAX);
    ASSERT_LT(wide, INT_MAX);
  }
  // Generators made from the same clock instant repeat each other; a moved clock does not.
  FakeClock clock(DateTime(2024, 5, 1, 8, 0, 0));
  SeededRandom a = SeededRandom::FromClock(clock);
  SeededRandom b = SeededRandom::FromClock(clock);
  // One millisecond must be enough to change the seed.
  clock.Advance(TimeSpan::FromMilliseconds(1));
  SeededRandom c = SeededRandom::FromClock(clock);
  int va = a.Next(), vb = b.Next(), vc = c.Next();
  EXPECT_EQ(va, vb);
  EXPECT_NE(va, vc);
}
