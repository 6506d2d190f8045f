#include "framework/tween/tween_easings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using E = TweenEasings::Easings;

float Ease(E id, float p) { return TweenEasings::GetEasing(id)(p); }

std::string Label(E id, float p) { return "id " + std::to_string(static_cast<int>(id)) + " at " + std::to_string(p); }

// Values at fixed points, worked from the formulas by hand; the bounce and back rows are the ones
// where another common form of the curve gives a different number.
TEST(TweenEasingsTest, GivesTheTableValueAtFixedPoints) {
    struct Case {
        E id;
        float p;
        float expected;
    };
    const Case cases[] = {
        {E::Linear, 0.3f, 0.3f},
        {E::QuadraticEaseIn, 0.5f, 0.25f},
        {E::QuadraticEaseOut, 0.5f, 0.75f},
        {E::QuadraticEaseInOut, 0.25f, 0.125f},
        {E::QuadraticEaseInOut, 0.75f, 0.875f},
        {E::CubicEaseIn, 0.5f, 0.125f},
        {E::CubicEaseOut, 0.5f, 0.875f},
        {E::CubicEaseInOut, 0.25f, 0.0625f},
        {E::CubicEaseInOut, 0.75f, 0.9375f},
        {E::QuarticEaseIn, 0.5f, 0.0625f},
        {E::QuarticEaseOut, 0.5f, 0.9375f},
        {E::QuarticEaseInOut, 0.25f, 0.03125f},
        {E::QuarticEaseInOut, 0.75f, 0.96875f},
        {E::QuinticEaseIn, 0.5f, 0.03125f},
        {E::QuinticEaseOut, 0.5f, 0.96875f},
        {E::QuinticEaseInOut, 0.25f, 0.015625f},
        {E::QuinticEaseInOut, 0.75f, 0.984375f},
        {E::SineEaseIn, 0.5f, 0.2928932f},
        {E::SineEaseOut, 0.5f, 0.7071068f},
        {E::SineEaseInOut, 0.5f, 0.5f},
        {E::CircularEaseIn, 0.5f, 0.1339746f},
        {E::CircularEaseOut, 0.5f, 0.8660254f},
        {E::CircularEaseInOut, 0.25f, 0.0669873f},
        {E::CircularEaseInOut, 0.75f, 0.9330127f},
        {E::ExponentialEaseIn, 0.5f, 0.03125f},
        {E::ExponentialEaseOut, 0.5f, 0.96875f},
        {E::ExponentialEaseInOut, 0.25f, 0.015625f},
        {E::ExponentialEaseInOut, 0.75f, 0.984375f},
        // sin(-9.75 pi) / 32 + 1: the elastic ease-out overshoots.
        {E::ElasticEaseOut, 0.5f, 1.0220971f},
        {E::ElasticEaseIn, 0.5f, -0.0220971f},
        // Back: p^3 - p sin(p pi), a sine-shaped dip, not the overshoot-constant form.
        {E::BackEaseIn, 0.5f, -0.375f},
        {E::BackEaseOut, 0.5f, 1.375f},
        {E::BackEaseInOut, 0.25f, -0.1875f},
        {E::BackEaseInOut, 0.75f, 1.1875f},
        // Bounce: these arcs dip to 0.7 in the middle (another common form dips to 0.75).
        {E::BounceEaseOut, 0.25f, 0.47265625f},
        {E::BounceEaseIn, 0.25f, 0.0411357f},
        {E::BounceEaseOut, 6.0f / 11.0f, 0.7f},
        {E::BounceEaseOut, 0.95f, 0.973f},
        // Half of the bounce-out value 0.71875 at p = 0.5, mirrored or lifted.
        {E::BounceEaseInOut, 0.25f, 0.140625f},
        {E::BounceEaseInOut, 0.75f, 0.859375f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Label(c.id, c.p));
        EXPECT_NEAR(Ease(c.id, c.p), c.expected, 2e-6f);
    }
}

TEST(TweenEasingsTest, EveryCurveStartsOnZeroAndEndsOnOne) {
    for (int id = 0; id <= 30; ++id) {
        SCOPED_TRACE("id " + std::to_string(id));
        EXPECT_NEAR(Ease(static_cast<E>(id), 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(Ease(static_cast<E>(id), 1.0f), 1.0f, 1e-6f);
    }
    // The exponential curves hit the ends exactly rather than 2^-10 away from them.
    EXPECT_EQ(TweenEasings::ExponentialEaseIn(0.0f), 0.0f);
    EXPECT_EQ(TweenEasings::ExponentialEaseOut(1.0f), 1.0f);
    EXPECT_EQ(TweenEasings::ExponentialEaseInOut(0.0f), 0.0f);
    EXPECT_EQ(TweenEasings::ExponentialEaseInOut(1.0f), 1.0f);
}

TEST(TweenEasingsTest, CustomAndUnknownIdsLookUpAsLinear) {
    for (int id : {31, -1, 32}) {
        SCOPED_TRACE("id " + std::to_string(id));
        EXPECT_EQ(TweenEasings::GetEasing(static_cast<E>(id))(0.3f), 0.3f);
    }
}

TEST(TweenEasingsTest, LookupGivesTheNamedFunction) {
    // Ids 28 and 29 are easy to swap.
    EXPECT_EQ(Ease(E::BounceEaseIn, 0.25f), TweenEasings::BounceEaseIn(0.25f));
    EXPECT_EQ(Ease(E::BounceEaseOut, 0.25f), TweenEasings::BounceEaseOut(0.25f));
    for (int id = 0; id <= 30; ++id) {
        SCOPED_TRACE("id " + std::to_string(id));
        // Every id but Linear differs from the identity somewhere in (0, 1).
        if (id != 0) {
            EXPECT_NE(Ease(static_cast<E>(id), 0.3f), 0.3f);
        }
    }
}

TEST(TweenEasingsTest, BounceOutMeetsOneAtEveryArcBorder) {
    for (float border : {4.0f / 11.0f, 8.0f / 11.0f, 0.9f}) {
        SCOPED_TRACE(std::to_string(border));
        EXPECT_NEAR(TweenEasings::BounceEaseOut(std::nextafter(border, 0.0f)), 1.0f, 1e-5f);
        EXPECT_NEAR(TweenEasings::BounceEaseOut(border), 1.0f, 1e-5f);
    }
    // The third arc's lowest point.
    EXPECT_NEAR(TweenEasings::BounceEaseOut(0.8136364f), 0.91f, 1e-5f);
}

TEST(TweenEasingsTest, BackAndElasticLeaveTheUnitRange) {
    EXPECT_LT(TweenEasings::BackEaseIn(0.1f), 0.0f);
    EXPECT_GT(TweenEasings::BackEaseOut(0.9f), 1.0f);
    EXPECT_GT(TweenEasings::ElasticEaseOut(0.5f), 1.0f);
}

TEST(TweenEasingsTest, StaysFiniteJustPastTheEnd) {
    // A tween's last frame evaluates its curve a little beyond 1.
    for (int id = 0; id <= 30; ++id) {
        SCOPED_TRACE("id " + std::to_string(id));
        EXPECT_TRUE(std::isfinite(Ease(static_cast<E>(id), 1.03f)));
    }
    EXPECT_EQ(TweenEasings::CircularEaseIn(1.03f), 1.0f);
}

}  // namespace
