/*
 * Checks the number and curve helpers against hand-worked values: clamping, interpolation,
 * interval overlap, and points and lengths on a thrown arc. The cases lean on the edges, such as
 * swapped bounds, a span of zero and parameters outside 0 to 1, because callers get defined
 * answers there and not errors. The two arc functions run through one shared table, so a change to
 * either formula has to be made in both.
 */
#include "framework/quarn_engine/ultis/math_extends.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/quarn_engine/ultis/vector2_ultis.h"

namespace {

using platform::Vector3;
using QuarnEngine::Ultis::MathExtends;
using QuarnEngine::Ultis::Vector2Ultis;

// Both tests look at the original value, and the later one wins. With max 1 and min 3, the value 5
// is above max and not below min, so it gives 1; the value 2 is above max as well but also below
// min, so it ends at 3.
TEST(MathExtendsTest, ClampTestsTheUpperBoundFirstAndTheLowerBoundLast) {
    struct Case {
        int value, max, min, expected;
    };
    const std::vector<Case> cases = {
        {5, 3, 1, 3}, {0, 3, 1, 1}, {2, 3, 1, 2},
        {5, 1, 3, 1},  // max below min: above both, only the upper bound applies
        {2, 1, 3, 3},  // ...and a value below min ends at min
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " max " << c.max << " min " << c.min);
        EXPECT_EQ(MathExtends::Clamp(c.value, c.max, c.min), c.expected);
    }
    EXPECT_FLOAT_EQ(MathExtends::Clamp(0.5f, 0.25f, 0.0f), 0.25f);
}

TEST(MathExtendsTest, LerpsAreUnclampedAndInverseLerpUsesTheAbsoluteSpan) {
    EXPECT_FLOAT_EQ(MathExtends::LerpWithOutClamp(0.0f, 10.0f, 1.5f), 15.0f);
    EXPECT_FLOAT_EQ(MathExtends::LerpWithOutClamp(0.0f, 10.0f, -0.5f), -5.0f);
    EXPECT_FLOAT_EQ(MathExtends::InverseLerpWithOutClamp(0.0f, 10.0f, 5.0f), 0.5f);
    // The distance from the start keeps its sign while the span does not: (5 - 10) / |0 - 10| =
    // -0.5. A span of zero gives 1 whatever the value, as the next line shows.
    EXPECT_FLOAT_EQ(MathExtends::InverseLerpWithOutClamp(10.0f, 0.0f, 5.0f), -0.5f);
    EXPECT_FLOAT_EQ(MathExtends::InverseLerpWithOutClamp(3.0f, 3.0f, 100.0f), 1.0f);
}

// The result holds those ends of the second interval that lie within the first, in the order they
// were passed. The first interval may be given backwards, and touching a bound counts as inside.
TEST(MathExtendsTest, IntersectLineKeepsTheEndsInsideTheClosedInterval) {
    EXPECT_EQ(MathExtends::intersectLine(0, 10, 5, 20), (std::vector<float>{5}));
    EXPECT_EQ(MathExtends::intersectLine(10, 0, 0, 10), (std::vector<float>{0, 10}));
    EXPECT_EQ(MathExtends::intersectLine(0, 10, 10, 5), (std::vector<float>{10, 5}));
    EXPECT_TRUE(MathExtends::intersectLine(0, 1, 2, 3).empty());
}

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// The lift fits height * 4 * t * (1 - t): at t = 0.25 and height 2 it is 1.5, and at t = 1.5 it
// turns negative, -6. It is left out when the throw is almost straight up.
TEST(MathExtendsTest, ArcPointIsLiftedExceptOnAVerticalThrow) {
    struct Case {
        const char* label;
        Vector3 start, end;
        float height, t;
        Vector3 expected;
    };
    const std::vector<Case> cases = {
        {"top of a flat arc", {0, 0, 0}, {4, 0, 0}, 2, 0.5f, {2, 2, 0}},
        {"quarter way", {0, 0, 0}, {4, 0, 0}, 2, 0.25f, {1, 1.5f, 0}},
        {"ends are not lifted", {0, 0, 0}, {4, 0, 0}, 2, 1.0f, {4, 0, 0}},
        {"vertical throw", {0, 0, 0}, {0, 5, 0}, 2, 0.5f, {0, 2.5f, 0}},
        {"nearly vertical throw", {0, 0, 0}, {0.001f, 5, 0}, 2, 0.5f, {0.0005f, 2.5f, 0}},
        {"small climb still arcs", {0, 0, 0}, {0, 0.05f, 0}, 2, 0.5f, {0, 2.025f, 0}},
        {"t beyond the end", {0, 0, 0}, {4, 0, 0}, 2, 1.5f, {6, -6, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ExpectNear(MathExtends::paraboldDraw(c.start, c.end, c.height, c.t), c.expected);
        ExpectNear(Vector2Ultis::SampleParabola(c.start, c.end, c.height, c.t), c.expected);
    }
}

TEST(MathExtendsTest, ParabolLengthLeavesOutTheLastHundredth) {
    EXPECT_NEAR(Vector2Ultis::ParabolLength({0, 0, 0}, {1, 0, 0}, 0), 0.99f, 1e-5f);
    // z is ignored: a throw along z alone has no length in the x-y plane.
    EXPECT_NEAR(Vector2Ultis::ParabolLength({0, 0, 0}, {0, 0, 8}, 0), 0.0f, 1e-6f);
    // A lifted arc is longer than its chord.
    EXPECT_GT(Vector2Ultis::ParabolLength({0, 0, 0}, {4, 0, 0}, 2), 4.0f);
}

}  // namespace
