/*
 * Pins down the angle conventions, rounding and edge cases of the vector helpers, the integer
 * position type and the colour helpers. The helpers are called as static functions with literal
 * inputs, so the tests need no engine and no order. Results that go through sine and cosine are
 * compared with a tolerance, the others exactly.
 */
#include "framework/quarn_engine/ultis/vector_extension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <unordered_set>
#include <vector>

#include "framework/quarn_engine/ultis/color_extension.h"

namespace {

using platform::Vector2;
using platform::Vector3;
using QuarnEngine::Ultis::Pos;
using QuarnEngine::Ultis::VectorExtension;

// The point is centre + radius * (sin a, cos a), so 0 degrees is straight up and angles grow
// clockwise; -90 and 270 give the same point.
TEST(VectorExtensionTest, Rotate2DAroundMeasuresFromPlusYTowardPlusX) {
    struct Case {
        float angle;
        Vector2 expected;
    };
    const std::vector<Case> cases = {{0, {0, 1}}, {90, {1, 0}}, {180, {0, -1}}, {270, {-1, 0}}, {-90, {-1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        // The first argument has no influence on the result: {99, 99} is far away, yet the point
        // lies on the unit circle round the second argument.
        const Vector2 p = VectorExtension::Rotate2DAround({99, 99}, {0, 0}, 1, c.angle);
        EXPECT_NEAR(p.x, c.expected.x, 1e-6f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-6f);
    }
    // x = 10 + 2 * sin 90 = 12 and y = 5 + 2 * cos 90 = 5.
    const Vector2 around = VectorExtension::Rotate2DAround({}, {10, 5}, 2, 90);
    EXPECT_NEAR(around.x, 12, 1e-5f);
    EXPECT_NEAR(around.y, 5, 1e-5f);
}

// The two helpers turn opposite ways: Rotate is counter-clockwise, while Angle reads clockwise
// from +Y in 0 to 360, so (-1, 1) is 315 and not -45.
TEST(VectorExtensionTest, RotateTurnsCounterClockwiseAndAngleIsADialBearing) {
    const Vector2 turned = VectorExtension::Rotate({1, 0}, 90);
    EXPECT_NEAR(turned.x, 0, 1e-6f);
    EXPECT_NEAR(turned.y, 1, 1e-6f);

    struct Case {
        Vector2 v;
        float degrees;
    };
    const std::vector<Case> cases = {{{0, 1}, 0}, {{1, 0}, 90}, {{0, -1}, 180}, {{-1, 0}, 270}, {{-1, 1}, 315}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v.x << "," << c.v.y);
        EXPECT_NEAR(VectorExtension::Angle(c.v), c.degrees, 1e-4f);
    }
}

TEST(VectorExtensionTest, ConvetPosTruncatesTowardZeroAndStaysDefinedOutOfRange) {
    EXPECT_EQ(VectorExtension::ConvetPos({2.9f, -2.9f}), Pos(2, -2));
    // NaN becomes 0 and too large a value stops at the int maximum; a bare float-to-int cast would
    // be undefined for both.
    EXPECT_EQ(VectorExtension::ConvetPos({NAN, 1e20f}), Pos(0, 2147483647));
    EXPECT_EQ(VectorExtension::insert({1, 2, 3}, {7, 8}), Vector3(7, 8, 3));
}

TEST(VectorExtensionTest, ChangeDestinationByDirectionWalksAlongTheRay) {
    EXPECT_EQ(VectorExtension::changeDestinationByDirection({1, 1, 1}, {1, 1, 11}, 4), Vector3(1, 1, 5));
    // The distance is not capped at the destination: (3, 4, 0) has length 5, so 10 units along
    // (0.6, 0.8, 0) end at (6, 8, 0).
    EXPECT_EQ(VectorExtension::changeDestinationByDirection({0, 0, 0}, {3, 4, 0}, 10), Vector3(6, 8, 0));
    // With start and destination equal there is no direction, and the result is NaN in each
    // component, which callers have to expect.
    const Vector3 same = VectorExtension::changeDestinationByDirection({2, 2, 2}, {2, 2, 2}, 1);
    EXPECT_TRUE(std::isnan(same.x) && std::isnan(same.y) && std::isnan(same.z));
}

TEST(PosTest, ValuesCompareByCoordinatesAndShareOneHash) {
    EXPECT_EQ(Pos(3, 4), Pos(3, 4));
    EXPECT_TRUE(Pos(3, 4).Equals(Pos(3, 4)));
    EXPECT_NE(Pos(3, 4), Pos(4, 3));
    EXPECT_EQ(Pos::Zero(), Pos(0, 0));
    EXPECT_EQ(Pos::None(), Pos(-1, -1));
    // Unequal positions share the hash 0 as well, so hashed containers stay correct but must tell
    // such keys apart by equality alone.
    EXPECT_EQ(Pos(3, 4).GetHashCode(), 0);
    EXPECT_EQ(Pos(-7, 9).GetHashCode(), 0);
    EXPECT_EQ(Pos(1, 2) + Pos(3, 5), Pos(4, 7));
    EXPECT_EQ(Pos(1, 2) - Pos(3, 5), Pos(-2, -3));
    EXPECT_EQ(Pos(1, -2) * 3, Pos(3, -6));
    EXPECT_EQ(3 * Pos(1, -2), Pos(3, -6));
    EXPECT_EQ(Pos(2, -3).vec2(), Vector2(2, -3));
}

TEST(ColorExtensionTest, ChannelsMoveBetweenColoursAndVectors) {
    using QuarnEngine::Ultis::ColorExtension;
    const platform::Color c(0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_EQ(ColorExtension::setAlpha(c, 1).a, 1);
    EXPECT_EQ(ColorExtension::converFloatToColorA(0.5f), platform::Color(0, 0, 0, 0.5f));
    EXPECT_EQ(ColorExtension::convertColortoVector3(c), Vector3(0.1f, 0.2f, 0.3f));
    // The vector replaces red, green and blue; the alpha 0.4 comes from the colour passed first.
    EXPECT_EQ(ColorExtension::coppyFromVector3(c, {1, 0, 1}), platform::Color(1, 0, 1, 0.4f));
}

}  // namespace
