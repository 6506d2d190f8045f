// Keyframed curves: evaluation between, before and after keys, steps, and key editing.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/curve.h"

namespace platform {
namespace {

TEST(CurveTest, EmptyAndSingleKeyCurves) {
  // With no keys the result is 0 at any time tried; a single key makes the curve constant on both
  // sides.
  Curve empty;
  EXPECT_EQ(empty.Evaluate(0.5f), 0.0f);
  EXPECT_EQ(empty.Evaluate(-3.0f), 0.0f);
  Curve one{Keyframe(0.3f, 7.0f)};
  EXPECT_EQ(one.Evaluate(-1.0f), 7.0f);
  EXPECT_EQ(one.Evaluate(5.0f), 7.0f);
}

TEST(CurveTest, SegmentsFollowTheirTangentsAndHoldTheEnds) {
  struct Case {
    const char* label;
    Curve curve;
    float time;
    float expected;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // Smooth step is t * t * (3 - 2t): at 0.25 that is 0.0625 * 2.5 = 0.15625. In the overshoot row,
  // at t = 0.6, the end value contributes 0.648 and the start tangent 4 * 0.096 = 0.384, which
  // makes 1.032. The infinite tangent holds the left value until the next key.
  const Case cases[] = {
      {"linear midpoint", Curve::Linear(0, 1, 1, 10), 0.5f, 5.5f},
      {"linear quarter", Curve::Linear(0, 1, 1, 10), 0.25f, 3.25f},
      {"held before the first key", Curve::Linear(0, 1, 1, 10), -2, 1},
      {"held after the last key", Curve::Linear(0, 1, 1, 10), 3, 10},
      {"flat tangents: smooth step", Curve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
      {"flat tangents: midpoint", Curve::EaseInOut(0, 0, 2, 4), 1, 2},
      {"an infinite tangent makes a step", Curve{Keyframe(0, 1, 0, inf), Keyframe(1, 5)}, 0.99f, 1},
      {"keys given out of order are sorted", Curve{Keyframe(1, 10, 9, 9), Keyframe(0, 1, 9, 9)}, 0.5f, 5.5f},
      {"an overshooting tangent passes the end", Curve{Keyframe(0, 0, 4, 4), Keyframe(1, 1, 0, 0)}, 0.6f, 1.032f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f);
  }
}

TEST(CurveTest, AddMoveAndRemoveKeys) {
  Curve c;
  EXPECT_EQ(c.AddKey(1, 1), 0);
  // The returned index is the place in time order, so an earlier key takes 0 and pushes the first
  // one to 1.
  EXPECT_EQ(c.AddKey(0, 0), 0);
  EXPECT_EQ(c.AddKey(1, 5), -1);  // a key already sits at 1
  EXPECT_EQ(c.Length(), 2);
  EXPECT_EQ(c.MoveKey(0, Keyframe(2, 2)), 1);  // moved past the other key
  EXPECT_EQ(c[0].time, 1);
  // A refused move changes nothing: the key at time 2 keeps its value 2, which the last check
  // relies on.
  EXPECT_EQ(c.MoveKey(0, Keyframe(2, 0)), -1);  // onto another key's time
  EXPECT_EQ(c.MoveKey(7, Keyframe(3, 0)), -1);
  // An index out of range is ignored. The next call removes the key at time 1, leaving (2, 2) as a
  // constant curve.
  c.RemoveKey(9);
  c.RemoveKey(0);
  EXPECT_EQ(c.Length(), 1);
  EXPECT_EQ(c.Evaluate(0), 2);
}

}  // namespace
}  // namespace platform
