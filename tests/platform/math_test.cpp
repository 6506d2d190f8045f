/*
 * Compares scalar helpers, vectors, quaternions, matrices, colours and boxes with values worked
 * out by hand. The cases also fix the conventions that other code depends on: angles in degrees, y
 * up, z forward, and Euler turns applied in the order z, x, y. Many cases sit on edges such as
 * zero vectors, opposite directions, singular matrices and touching boxes, where a plain formula
 * would divide by zero or be ambiguous. Two helpers absorb rounding, one by component and one for
 * rotations.
 */
#include "platform/math.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using namespace platform;

namespace {

// Compares by component so that a failure names the axis. Callers widen the tolerance where errors
// build up over several operations.
void ExpectNear(Vector3 expected, Vector3 actual, float tol = 1e-5f) {
  EXPECT_NEAR(expected.x, actual.x, tol);
  EXPECT_NEAR(expected.y, actual.y, tol);
  EXPECT_NEAR(expected.z, actual.z, tol);
}

// Same rotation up to the quaternion's sign.
void ExpectSameRotation(Quaternion a, Quaternion b) {
  // q and -q turn a vector in the same way, and for unit quaternions the dot product is then 1 or
  // -1. Comparing components would reject half of the correct answers.
  EXPECT_NEAR(std::fabs(Quaternion::Dot(a, b)), 1.0f, 1e-5f)
      << a.x << "," << a.y << "," << a.z << "," << a.w << " vs " << b.x << "," << b.y << "," << b.z << "," << b.w;
}

}  // namespace

// 0.5 and 2.5 go down while 1.5 and 3.5 go up, since the even neighbour wins. This differs from
// the number formatting, which sends halves away from zero.
TEST(Mathf, RoundToIntSendsHalvesToEven) {
  struct Case { float in; int out; };
  const Case cases[] = {{0.5f, 0},  {1.5f, 2},   {2.5f, 2},   {3.5f, 4},  {-0.5f, 0},
                        {-1.5f, -2}, {-2.5f, -2}, {2.4999f, 2}, {2.6f, 3}, {-2.6f, -3}};
  for (const Case& c : cases) EXPECT_EQ(c.out, Mathf::RoundToInt(c.in)) << c.in;
}

// Converting an out-of-range float or NaN to int is undefined in C++, so the helpers must clamp
// first and give NaN a fixed result of 0.
TEST(Mathf, IntConversionsSaturateInsteadOfOverflowing) {
  EXPECT_EQ(INT_MAX, Mathf::FloorToInt(1e20f));
  EXPECT_EQ(INT_MIN, Mathf::CeilToInt(-1e20f));
  EXPECT_EQ(0, Mathf::RoundToInt(std::nanf("")));
  EXPECT_EQ(-2, Mathf::FloorToInt(-1.5f));
  EXPECT_EQ(-1, Mathf::CeilToInt(-1.5f));
}

// Repeat(-2, 5) adds one whole length to give 3. PingPong with length 2 has a period of 4: 3 is on
// the way back, at 4 - 3 = 1, and 6 is 2 into the second period. DeltaAngle(10, 350) is 340 and is
// reduced to -20, the shorter turn.
TEST(Mathf, WrappingHelpers) {
  EXPECT_FLOAT_EQ(2.0f, Mathf::Repeat(7.0f, 5.0f));
  EXPECT_FLOAT_EQ(3.0f, Mathf::Repeat(-2.0f, 5.0f));  // never negative
  EXPECT_FLOAT_EQ(1.0f, Mathf::PingPong(3.0f, 2.0f));
  EXPECT_FLOAT_EQ(2.0f, Mathf::PingPong(6.0f, 2.0f));
  EXPECT_FLOAT_EQ(-20.0f, Mathf::DeltaAngle(10.0f, 350.0f));
  EXPECT_FLOAT_EQ(20.0f, Mathf::DeltaAngle(350.0f, 10.0f));
  EXPECT_FLOAT_EQ(355.0f, Mathf::LerpAngle(350.0f, 0.0f, 0.5f));  // the short way round
}

TEST(Mathf, InterpolationEdges) {
  // Lerp limits t to 1 and so stops at the end value, where the unclamped form goes on to 20.
  EXPECT_FLOAT_EQ(10.0f, Mathf::Lerp(0.0f, 10.0f, 2.0f));
  EXPECT_FLOAT_EQ(20.0f, Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f));
  EXPECT_FLOAT_EQ(0.0f, Mathf::InverseLerp(3.0f, 3.0f, 3.0f));  // no division by zero
  EXPECT_FLOAT_EQ(0.25f, Mathf::InverseLerp(0.0f, 8.0f, 2.0f));
  EXPECT_FLOAT_EQ(1.0f, Mathf::MoveTowards(0.0f, 5.0f, 1.0f));
  // The step of 1 is more than the 0.5 that is left, so the result lands on the target rather than
  // beyond it.
  EXPECT_FLOAT_EQ(5.0f, Mathf::MoveTowards(4.5f, 5.0f, 1.0f));
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
  // Zero counts as positive here; Sign has no zero result.
  EXPECT_FLOAT_EQ(1.0f, Mathf::Sign(0.0f));
}

TEST(Mathf, SmoothDampReachesTargetWithoutOvershoot) {
  float v = 0.0f, x = 0.0f;
  for (int i = 0; i < 200; ++i) {
    // The velocity is passed by reference and carries the motion from call to call, so it must be
    // kept between frames. 200 frames of 1/60 s are over 3 seconds, many times the smooth time of
    // 0.3.
    x = Mathf::SmoothDamp(x, 10.0f, v, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
    ASSERT_LE(x, 10.0f);
  }
  EXPECT_NEAR(10.0f, x, 1e-3f);
  Vector3 vel, pos;
  const Vector3 goal(3, -4, 0);
  for (int i = 0; i < 200; ++i) {
    pos = Vector3::SmoothDamp(pos, goal, vel, 0.3f, 100.0f, 1.0f / 60.0f);
    // The motion starts at the origin, so -goal points back towards the start. The dot product is
    // positive while the position is short of the goal and would turn negative beyond it.
    ASSERT_GE(Vector3::Dot(pos - goal, -goal), -1e-4f);  // never past the goal
  }
  ExpectNear(goal, pos, 1e-3f);
  // A zero frame leaves the value and gives a finite velocity.
  float v2 = 0.0f;
  // Deriving a velocity means dividing by the frame time, which is zero here and could leave an
  // infinite or NaN velocity for later frames.
  EXPECT_FLOAT_EQ(3.0f, Mathf::SmoothDamp(3.0f, 3.0f, v2, 0.3f, Mathf::Infinity, 0.0f));
  EXPECT_TRUE(std::isfinite(v2));
}

TEST(Mathf, PerlinNoiseIsDeterministicAndBounded) {
  float a = Mathf::PerlinNoise(1.3f, 7.9f);
  EXPECT_EQ(a, Mathf::PerlinNoise(1.3f, 7.9f));
  EXPECT_NE(a, Mathf::PerlinNoise(1.31f, 7.9f));
  // The odd step makes the samples fall at varied places within the lattice cells, and the range
  // includes negative coordinates.
  for (float t = -300.0f; t < 300.0f; t += 0.731f) {
    float n = Mathf::PerlinNoise(t, t * 0.37f);
    ASSERT_GE(n, 0.0f);
    ASSERT_LE(n, 1.0f);
  }
  EXPECT_FLOAT_EQ(0.5f, Mathf::PerlinNoise(2.0f, 5.0f));  // lattice points are mid-grey
}

TEST(Vector, LengthsAndAngles) {
  // A vector this short has no dependable direction, so it normalises to zero instead of being
  // blown up to length 1.
  EXPECT_EQ(Vector3::zero, Vector3(1e-6f, 0, 0).normalized());
  ExpectNear({0.6f, 0.8f, 0}, Vector3(3, 4, 0).normalized());
  EXPECT_FLOAT_EQ(5.0f, Vector3::Distance({1, 1, 1}, {4, 5, 1}));
  EXPECT_FLOAT_EQ(90.0f, Vector3::Angle(Vector3::right, Vector3::forward));
  // The angle to a zero vector is undefined in mathematics; 0 is the agreed answer, not NaN.
  EXPECT_FLOAT_EQ(0.0f, Vector3::Angle(Vector3::zero, Vector3::forward));
  // Positive is counter-clockwise, and going from up to right is clockwise.
  EXPECT_FLOAT_EQ(-90.0f, Vector2::SignedAngle(Vector2::up, Vector2::right));
  ExpectNear({0, 0, 1}, Vector3::Cross(Vector3::right, Vector3::up));
  ExpectNear({0, 2, 0}, Vector3::ClampMagnitude({0, 5, 0}, 2.0f));
  ExpectNear({1, 0, 0}, Vector3::MoveTowards(Vector3::zero, {3, 0, 0}, 1.0f));
  ExpectNear({3, 0, 0}, Vector3::MoveTowards({2.5f, 0, 0}, {3, 0, 0}, 1.0f));
  ExpectNear({1, 0, 1}, Vector3::ProjectOnPlane({1, 2, 1}, Vector3::up));
  EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000001f));  // approximate equality
  EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3.001f));
  // A Vector2 converts implicitly and gets z = 0.
  Vector3 w = Vector2(1, 2);
  EXPECT_EQ(0.0f, w.z);
  EXPECT_EQ(2.0f, w[1]);
}

// Each case turns one direction and compares where it ends. The single-axis cases fix the sign of
// each turn: positive yaw takes forward to right, and positive pitch takes forward to down. The
// cases with two angles would end elsewhere if the order were changed.
TEST(Quaternion, EulerRotatesZThenXThenY) {
  struct Case { Vector3 euler; Vector3 in; Vector3 out; };
  const Case cases[] = {
      {{0, 90, 0}, Vector3::forward, Vector3::right},
      {{90, 0, 0}, Vector3::forward, Vector3::down},
      {{0, 0, 90}, Vector3::right, Vector3::up},
      {{90, 90, 0}, Vector3::forward, Vector3::down},   // x, then y leaves down alone
      {{0, 90, 90}, Vector3::up, Vector3::forward},     // z first: up -> left, then y: -> forward
      {{90, 0, 90}, Vector3::right, Vector3::forward},  // z: right -> up, then x: up -> forward
      {{0, 180, 0}, Vector3(1, 2, 3), Vector3(-1, 2, -3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
    ExpectNear(c.out, Quaternion::Euler(c.euler) * c.in);
  }
}

// Angles come back in the range from 0 to 360: 400 becomes 40 and -10 becomes 350. The tolerance
// is wider because the degrees are recovered from float components.
TEST(Quaternion, EulerAnglesRoundTripIntoZeroTo360) {
  struct Case { Vector3 in; Vector3 out; };
  const Case cases[] = {
      {{10, 20, 30}, {10, 20, 30}},
      {{-30, 0, 0}, {330, 0, 0}},
      {{0, -90, 0}, {0, 270, 0}},
      {{45, 400, -10}, {45, 40, 350}},
      {{0, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
    ExpectNear(c.out, Quaternion::Euler(c.in).eulerAngles(), 2e-3f);
  }
  // At the pole the roll folds into the yaw but the rotation is the same.
  Quaternion pole = Quaternion::Euler(90, 30, 20);
  Vector3 back = pole.eulerAngles();
  // Yaw and roll turn about the same axis when the pitch is 90, so many pairs describe one
  // rotation. Hence only the pitch is compared as a number.
  EXPECT_NEAR(90.0f, back.x, 1e-2f);
  ExpectSameRotation(pole, Quaternion::Euler(back));
}

TEST(Quaternion, ConstructionFromDirections) {
  ExpectSameRotation(Quaternion::Euler(0, 90, 0), Quaternion::AngleAxis(90, Vector3::up));
  // A zero axis or a zero direction defines no rotation and gives identity.
  ExpectSameRotation(Quaternion::identity, Quaternion::AngleAxis(90, Vector3::zero));
  ExpectSameRotation(Quaternion::Euler(0, 90, 0), Quaternion::LookRotation(Vector3::right));
  ExpectSameRotation(Quaternion::identity, Quaternion::LookRotation(Vector3::zero));
  // Looking straight up still points forward where asked.
  ExpectNear(Vector3::up, Quaternion::LookRotation(Vector3::up) * Vector3::forward);
  // The up hint is already at right angles to forward, so it can be met exactly; the check on up
  // below relies on that.
  Quaternion tilted = Quaternion::LookRotation({0, 0, 1}, {1, 1, 0});
  ExpectNear(Vector3::forward, tilted * Vector3::forward);
  ExpectNear(Vector3(1, 1, 0).normalized(), tilted * Vector3::up);

  // The target has length 2, which must not matter: just the directions count and the result stays
  // a pure rotation.
  ExpectNear(Vector3(0, 0, 2).normalized(), Quaternion::FromToRotation({1, 0, 0}, {0, 0, 2}) * Vector3::right);
  // For opposite vectors the cross product is zero and gives no axis, so one has to be chosen. The
  // choice is left open, and the test looks at the end direction alone.
  ExpectNear(Vector3::left, Quaternion::FromToRotation(Vector3::right, Vector3::left) * Vector3::right);
  ExpectNear(Vector3::back, Quaternion::FromToRotation(Vector3::forward, Vector3::back) * Vector3::forward);

  float angle;
  Vector3 axis;
  // The axis is given with length 2 and must come back with length 1.
  Quaternion::AngleAxis(70, {0, 0, 2}).ToAngleAxis(angle, axis);
  EXPECT_NEAR(70.0f, angle, 1e-3f);
  ExpectNear(Vector3::forward, axis);
}

TEST(Quaternion, InterpolationAndInverse) {
  Quaternion a = Quaternion::identity;
  Quaternion b = Quaternion::Euler(0, 90, 0);
  ExpectSameRotation(Quaternion::Euler(0, 45, 0), Quaternion::Slerp(a, b, 0.5f));
  // The same rotation written with the opposite sign still takes the short way.
  Quaternion negB(-b.x, -b.y, -b.z, -b.w);
  ExpectSameRotation(Quaternion::Euler(0, 45, 0), Quaternion::Slerp(a, negB, 0.5f));
  ExpectSameRotation(Quaternion::Euler(0, 45, 0), Quaternion::Lerp(a, negB, 0.5f));
  ExpectSameRotation(b, Quaternion::Slerp(a, b, 3.0f));  // clamped
  // One and a half times 90 degrees is 135.
  ExpectSameRotation(Quaternion::Euler(0, 135, 0), Quaternion::SlerpUnclamped(a, b, 1.5f));
  EXPECT_NEAR(90.0f, Quaternion::Angle(a, b), 1e-3f);
  EXPECT_NEAR(90.0f, Quaternion::Angle(a, negB), 1e-3f);
  // The limit is in degrees, so 30 of the 90 are covered; a limit of 500 stops at the target.
  ExpectSameRotation(Quaternion::Euler(0, 30, 0), Quaternion::RotateTowards(a, b, 30));
  EXPECT_EQ(b, Quaternion::RotateTowards(a, b, 500));

  Quaternion q = Quaternion::Euler(12, 34, 56);
  ExpectSameRotation(Quaternion::identity, q * Quaternion::Inverse(q));
  ExpectNear({1, 2, 3}, Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), 1e-4f);
  // Composition applies the right-hand rotation first.
  ExpectNear(Quaternion::Euler(0, 90, 0) * (Quaternion::Euler(90, 0, 0) * Vector3::forward),
             (Quaternion::Euler(0, 90, 0) * Quaternion::Euler(90, 0, 0)) * Vector3::forward);
}

// TRS scales first, then rotates, then moves, which is the hand-written form on the expected side.
// MultiplyVector leaves out the move, as suits a direction.
TEST(Matrix4x4, TrsAndInverse) {
  Vector3 pos(1, -2, 3);
  Quaternion rot = Quaternion::Euler(30, 45, 60);
  Vector3 scale(2, 3, 0.5f);
  Matrix4x4 m = Matrix4x4::TRS(pos, rot, scale);
  Vector3 p(0.5f, 1, -4);
  ExpectNear(pos + rot * Vector3::Scale(scale, p), m.MultiplyPoint3x4(p), 1e-4f);
  ExpectNear(pos + rot * Vector3::Scale(scale, p), m.MultiplyPoint(p), 1e-4f);
  ExpectNear(rot * Vector3::Scale(scale, p), m.MultiplyVector(p), 1e-4f);

  Matrix4x4 inv = m.inverse();
  ExpectNear(p, inv.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), 1e-4f);
  EXPECT_TRUE((m * inv).isIdentity());
  // A rotation has determinant 1, so what remains is the product of the scales, here 3.
  EXPECT_NEAR(2.0f * 3.0f * 0.5f, m.determinant(), 1e-4f);
  ExpectNear(scale, m.lossyScale(), 1e-5f);
  ExpectSameRotation(rot, m.rotation());
  ExpectNear(pos, m.GetPosition());
  EXPECT_EQ(m.transpose().GetRow(3), m.GetColumn(3));

  // Flattening y loses information that no inverse can restore, so the zero matrix signals the
  // failure.
  EXPECT_EQ(Matrix4x4::zero, Matrix4x4::Scale({1, 0, 1}).inverse());  // singular
}

TEST(Matrix4x4, Projections) {
  // The view looks along negative z: the near plane at -1 maps to depth -1 and the far plane at
  // -100 to 1. MultiplyPoint is needed because it divides by w. At distance 1 a 90 degree view
  // reaches up to y = 1, and the aspect of 2 halves x to 0.5.
  Matrix4x4 p = Matrix4x4::Perspective(90, 2.0f, 1.0f, 100.0f);
  ExpectNear({0, 0, -1}, p.MultiplyPoint({0, 0, -1}));
  ExpectNear({0, 0, 1}, p.MultiplyPoint({0, 0, -100}), 1e-4f);
  ExpectNear({0.5f, 1, -1}, p.MultiplyPoint({1, 1, -1}));  // 90 deg vertical, aspect 2

  Matrix4x4 o = Matrix4x4::Ortho(0, 200, 0, 100, 0.1f, 10);
  ExpectNear({-1, -1, -1}, o.MultiplyPoint({0, 0, -0.1f}));
  ExpectNear({1, 1, 1}, o.MultiplyPoint({200, 100, -10}));

  // This matrix places an object that faces the target, so it maps local to world space and is not
  // a view matrix. Ten units along local z from (0, 5, 0) arrive at (10, 5, 0).
  Matrix4x4 look = Matrix4x4::LookAt({0, 5, 0}, {10, 5, 0}, Vector3::up);
  ExpectNear({10, 5, 0}, look.MultiplyPoint3x4({0, 0, 10}));
}

TEST(Color, HexParsingAndFormatting) {
  Color c;
  // The leading # is optional, and six digits imply full alpha. E8, E4 and 44 are 232, 228 and 68;
  // in the eight-digit text the last pair, 80, is an alpha of 128.
  ASSERT_TRUE(Color::TryParseHex("#E8E444", c));
  EXPECT_EQ(Color(232 / 255.0f, 228 / 255.0f, 68 / 255.0f, 1.0f), c);
  ASSERT_TRUE(Color::TryParseHex("ff000080", c));
  EXPECT_NEAR(128 / 255.0f, c.a, 1e-6f);
  EXPECT_EQ("E8E444", Color::ToHexRGB(Color(232 / 255.0f, 228 / 255.0f, 68 / 255.0f)));
  EXPECT_EQ("FF000080", Color::ToHexRGBA(Color(2.0f, -1.0f, 0.0f, 128 / 255.0f)));  // clamped
  // Starts from a known colour to show that a failed parse does not write to its output. The bad
  // texts have wrong lengths, non-hex letters or spaces.
  Color untouched = Color::magenta;
  for (const char* bad : {"", "#", "E8E44", "E8E4445", "GG0000", "#12345678 ", "12 456"}) {
    EXPECT_FALSE(Color::TryParseHex(bad, untouched)) << bad;
  }
  EXPECT_EQ(Color::magenta, untouched);
}

TEST(Color, ConversionsAndHsv) {
  Color32 c32 = Color(1.0f, 0.5f, 0.0f, 1.0f);
  // 0.5 * 255 is 127.5 and rounds up to 128, so converting back gives 128 / 255 and not exactly
  // 0.5.
  EXPECT_EQ(Color32(255, 128, 0, 255), c32);
  Color back = c32;
  EXPECT_NEAR(128 / 255.0f, back.g, 1e-6f);
  EXPECT_EQ(Color::red, Color::HSVToRGB(0, 1, 1));
  EXPECT_EQ(Color::red, Color::HSVToRGB(1, 1, 1));  // hue wraps
  EXPECT_EQ(Color::cyan, Color::HSVToRGB(0.5f, 1, 1));
  float h, s, v;
  Color::RGBToHSV(Color(0.2f, 0.4f, 0.8f), h, s, v);
  // Going to HSV and back must restore the colour, which checks both directions without fixing h,
  // s and v themselves.
  EXPECT_EQ(Color(0.2f, 0.4f, 0.8f), Color::HSVToRGB(h, s, v));
  EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 1.0f), Color::Lerp(Color::black, Color::white, 0.5f));
}

TEST(RectAndBounds, ContainmentAndOverlap) {
  Rect r(0, 0, 10, 5);
  EXPECT_TRUE(r.Contains(Vector2(0, 0)));
  EXPECT_FALSE(r.Contains(Vector2(10, 2)));  // max edge excluded
  EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));  // touching
  EXPECT_TRUE(r.Overlaps(Rect(9.5f, 4, 5, 5)));
  // With a negative size this covers the same area as r, but its minimum lies above its maximum,
  // so the plain test finds nothing inside. The extra argument allows for the inverted edges.
  Rect flipped(10, 5, -10, -5);
  EXPECT_FALSE(flipped.Contains(Vector3(5, 2, 0)));
  EXPECT_TRUE(flipped.Contains(Vector3(5, 2, 0), true));
  // Moving the left edge keeps the right one, so the width shrinks to 8 and the centre moves to (2
  // + 10) / 2 = 6.
  r.SetXMin(2);
  EXPECT_FLOAT_EQ(10.0f, r.xMax());
  EXPECT_EQ(Vector2(6, 2.5f), r.center());

  // Bounds takes a centre and a full size, so this box runs from -1 to 1 on each axis.
  Bounds b(Vector3::zero, {2, 2, 2});
  EXPECT_TRUE(b.Contains({1, 1, 1}));  // faces included
  EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
  b.Encapsulate(Vector3(3, 0, 0));
  ExpectNear({-1, -1, -1}, b.min());
  ExpectNear({3, 1, 1}, b.max());
  // The other box starts at x = 3, exactly where b now ends. Touching counts as intersecting here,
  // unlike with Rect.
  EXPECT_TRUE(b.Intersects(Bounds({4, 0, 0}, {2, 2, 2})));
  EXPECT_FALSE(b.Intersects(Bounds({5, 0, 0}, {1, 1, 1})));

  float d = -1;
  // The distance is in world units: from -11 to the face at -1 is 10, even though the direction
  // was given with length 2.
  EXPECT_TRUE(b.IntersectRay(Ray({-11, 0, 0}, {2, 0, 0}), d));
  EXPECT_FLOAT_EQ(10.0f, d);
  EXPECT_TRUE(b.IntersectRay(Ray({0, 0, 0}, {0, 1, 0}), d));
  EXPECT_FLOAT_EQ(0.0f, d);  // origin inside
  EXPECT_FALSE(b.IntersectRay(Ray({-11, 0, 0}, {-1, 0, 0})));  // pointing away
  EXPECT_FALSE(b.IntersectRay(Ray({-11, 5, 0}, {1, 0, 0})));   // parallel, outside the slab
}
