/*
 * Pins down stateless math helpers by sample inputs and their results: angles, integer
 * interpolation, hex and decimal texts, rotation and a gradual turn. Only the turn needs an
 * engine, because it scales with the duration of the current frame.
 */
#include "framework/utils/math_utils.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/transform.h"

namespace {

using platform::Vector2;
using platform::Vector3;
using Tolm::Utils::MathUtils;

TEST(MathUtilsTest, AnglesFromVectors) {
    struct Case {
        Vector3 dir;
        float degrees;
    };
    // Results lie in the range from 0 up to 360, so straight down is 270 and not -90.
    const std::vector<Case> cases = {
        {Vector3(1, 0, 0), 0.0f},    {Vector3(0, 1, 0), 90.0f},        {Vector3(-1, 0, 0), 180.0f},
        {Vector3(0, -1, 0), 270.0f}, {Vector3(0, 0, 1), 0.0f},          // x and y normalise to 0
        {Vector3(0, 0, 0), 0.0f},    {Vector3(1e-6f, -1e-6f, 0), 0.0f},  // too short: the zero vector
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dir.x << "," << c.dir.y << "," << c.dir.z);
        EXPECT_NEAR(MathUtils::GetAngleFromVectorFloat(c.dir), c.degrees, 1e-4f);
    }
    // The values fit the direction from the second point to the first, in a signed range: (0, 0) -
    // (0, 1) is (0, -1), which gives -90 here and not 270.
    EXPECT_FLOAT_EQ(MathUtils::GetAngle(Vector3(0, 0, 0), Vector3(1, 0, 0)), 180.0f);
    EXPECT_FLOAT_EQ(MathUtils::GetAngle(Vector3(0, 0, 1), Vector3(0, 5, 0)), 90.0f);  // y is ignored
    EXPECT_FLOAT_EQ(MathUtils::GetAngle(Vector2(0, 0), Vector2(0, 1)), -90.0f);
    const Vector3 v = MathUtils::GetVectorFromAngle(90.0f);
    EXPECT_NEAR(v.x, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(v.y, 1.0f);
}

TEST(MathUtilsTest, LerpTruncatesTowardZeroWithClampedT) {
    // 5.5 becomes 5 and -5.5 becomes -5; rounding down would give -6 for the second.
    EXPECT_EQ(MathUtils::Lerp(0, 10, 0.55f), 5);
    EXPECT_EQ(MathUtils::Lerp(0, 10, 2.0f), 10);
    EXPECT_EQ(MathUtils::Lerp(0, -10, 0.55f), -5);
    EXPECT_EQ(MathUtils::Lerp(3, 10, -1.0f), 3);
    // A result that does not fit the integer type throws instead of wrapping.
    EXPECT_THROW(MathUtils::Lerp(0, 1e30, 1.0f), std::out_of_range);
    // Zero counts as positive, so Sign never gives 0 for it.
    EXPECT_EQ(MathUtils::Sign(0.0), 1);
    EXPECT_EQ(MathUtils::Sign(-0.5), -1);
}

TEST(MathUtilsTest, HexTextsBothWays) {
    EXPECT_EQ(MathUtils::IntToHex(0), "0");
    EXPECT_EQ(MathUtils::IntToHex(255), "FF");
    EXPECT_EQ(MathUtils::IntToHex(0xDEADBEEF), "DEADBEEF");
    EXPECT_EQ(MathUtils::HexToInt("ff"), 255u);
    // Surrounding blanks are dropped too. The limit is on the value, not on the number of digits:
    // sixteen digits pass here, while the nine of 100000000 below exceed 32 bits.
    EXPECT_EQ(MathUtils::HexToInt(" 00000000FFFFFFFF "), 0xFFFFFFFFu);  // leading zeros do not count
    EXPECT_THROW(MathUtils::HexToInt("0x10"), std::invalid_argument);
    EXPECT_THROW(MathUtils::HexToInt(""), std::invalid_argument);
    EXPECT_THROW(MathUtils::HexToInt("100000000"), std::out_of_range);
}

TEST(MathUtilsTest, FloatToStringFixedDecimals) {
    EXPECT_EQ(MathUtils::FloatToString(3.14159f, 2), "3.14");
    EXPECT_EQ(MathUtils::FloatToString(2.0f, 0), "2");
    EXPECT_EQ(MathUtils::FloatToString(-0.5f, 3), "-0.500");
    EXPECT_THROW(MathUtils::FloatToString(1.0f, -1), std::invalid_argument);
}

TEST(MathUtilsTest, RotateAroundReturnsTheRotatedOffset) {
    const Vector2 r = MathUtils::Rotate(Vector2(1, 0), 90.0f);
    EXPECT_NEAR(r.x, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(r.y, 1.0f);
    // The offset (6, 5) - (5, 5) = (1, 0) turned by 180 degrees is (-1, 0). With the center added
    // it would be (4, 5).
    const Vector2 around = MathUtils::RotateAround(Vector2(5, 5), Vector2(6, 5), 180.0f);
    EXPECT_FLOAT_EQ(around.x, -1.0f);  // the center is not added back
    EXPECT_NEAR(around.y, 0.0f, 1e-6f);
}

TEST(MathUtilsTest, LookAtTurnsByTheFrameFractionWithoutApplying) {
    platform::Engine engine;
    engine.Step(0.5);  // a frame of 0.5 s: with speed 1 the turn goes halfway
    platform::Transform& self = platform::GameObject::Create("Self")->transform();
    platform::Transform& target = platform::GameObject::Create("Target")->transform();
    target.SetPosition(Vector3(10, 0, 0));
    const platform::Quaternion before = self.Rotation();
    // The target lies 90 degrees from the default forward axis (0, 0, 1), and speed 1 times 0.5 s
    // covers half of that.
    const platform::Quaternion half = MathUtils::LookAtToTarget3D(self, target, 1.0f);
    EXPECT_NEAR(platform::Quaternion::Angle(before, half), 45.0f, 1e-3f);
    // The helper only returns the rotation; the caller has to assign it.
    EXPECT_EQ(self.Rotation(), before);
    const platform::Quaternion full = MathUtils::LookAtToTarget3D(self, target, 10.0f);  // clamped to 1
    EXPECT_NEAR(platform::Quaternion::Angle(full, platform::Quaternion::LookRotation(Vector3(1, 0, 0))), 0.0f, 1e-2f);
}

}  // namespace
