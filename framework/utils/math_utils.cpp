/*
 * Converts between angles and directions, formats and parses numbers, and computes gradual turns
 * toward a target. The two LookAtToTarget functions share DirectionTo and SmoothLookAlong and
 * differ only in which parts of the direction they keep. They also read the frame time, so they
 * suit one call per frame, with the caller writing the result back to the transform. Lerp and
 * HexToInt throw when a result does not fit their integer type instead of wrapping.
 */
#include "framework/utils/math_utils.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "platform/invariant.h"
#include "platform/time.h"
#include "platform/transform.h"

namespace Tolm::Utils {
namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Returns -1 for a non-digit, which cannot be mistaken for a digit value of 0 to 15.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

platform::Quaternion SmoothLookAlong(const platform::Transform& transform, platform::Vector3 forward,
                                     float speedSmoothLookAt) {
    const platform::Quaternion look = platform::Quaternion::LookRotation(forward, platform::Vector3::up);
    // The fraction applies to the angle still left: a 0.02 s frame at speed 5 covers a tenth of
    // it, so the turn slows as it nears the target.
    return platform::Quaternion::Slerp(transform.Rotation(), look, platform::Time::DeltaTime() * speedSmoothLookAt);
}

platform::Vector3 DirectionTo(const platform::Transform& transform, const platform::Transform& target) {
    return (target.Position() - transform.Position()).normalized();
}

}  // namespace

std::string MathUtils::FloatToString(float value, int decim) {
    // Checked first, because a negative count would build a format such as "F-1".
    if (decim < 0) throw std::invalid_argument("MathUtils::FloatToString: decimals must not be negative");
    return platform::Invariant::ToString(value, "F" + std::to_string(decim));
}

platform::Vector3 MathUtils::GetVectorFromAngle(float angle) {
    const float radians = angle * kDeg2Rad;
    return platform::Vector3(std::cos(radians), std::sin(radians), 0.0f);
}

float MathUtils::GetAngleFromVectorFloat(platform::Vector3 dir) {
    // Scaling does not change the angle; it makes a vector that counts as zero give 0 rather than
    // the angle of its tiny components.
    dir = dir.normalized();
    float degrees = std::atan2(dir.y, dir.x) * kRad2Deg;
    // atan2 gives -90 for (0, -1, 0), which becomes 270.
    if (degrees < 0.0f) degrees += 360.0f;
    return degrees;
}

float MathUtils::GetAngle(platform::Vector3 start, platform::Vector3 end) {
    return std::atan2(start.z - end.z, start.x - end.x) * kRad2Deg;
}

float MathUtils::GetAngle(platform::Vector2 start, platform::Vector2 end) {
    // The angle points from `end` back to `start`: (0, 0) to (0, 1) gives -90, not 90.
    return std::atan2(start.y - end.y, start.x - end.x) * kRad2Deg;
}

int64_t MathUtils::Lerp(double a, double b, float t) {
    const float clamped = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    // Truncation drops the fraction on either side of zero: halfway from 0 to -5 is -2.5, which
    // gives -2.
    const double value = std::trunc(a + (b - a) * static_cast<double>(clamped));
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (!(value >= -9223372036854775808.0 && value < 9223372036854775808.0)) {
        // NaN lands here as well, since it fails both comparisons of the negated test. Casting
        // such values to int64_t would be undefined.
        throw std::out_of_range("MathUtils::Lerp: the result does not fit a 64-bit integer");
    }
    return static_cast<int64_t>(value);
}

std::string MathUtils::IntToHex(uint32_t crc) {
    // Eight digits and the terminator are the longest output, so the text is never cut and `size`
    // is its true length.
    char buffer[16];
    const int size = std::snprintf(buffer, sizeof buffer, "%X", static_cast<unsigned>(crc));
    return std::string(buffer, static_cast<size_t>(size));
}

uint32_t MathUtils::HexToInt(std::string_view crc) {
    size_t begin = 0;
    size_t end = crc.size();
    while (begin < end && IsSpace(crc[begin])) ++begin;
    while (end > begin && IsSpace(crc[end - 1])) --end;
    // Without this, empty or all-space text would skip the loop and return 0.
    if (begin == end) throw std::invalid_argument("MathUtils::HexToInt: no hexadecimal digits");
    uint64_t value = 0;
    for (size_t i = begin; i < end; ++i) {
        const int digit = HexDigit(crc[i]);
        if (digit < 0) {
            throw std::invalid_argument("MathUtils::HexToInt: '" + std::string(crc) + "' is not hexadecimal");
        }
        // "1F" goes 1, then 1 * 16 + 15 = 31. The limit is tested after each digit, so the 64-bit
        // value cannot wrap however long the text is, and leading zeros cost nothing.
        value = value * 16 + static_cast<uint64_t>(digit);
        if (value > 0xFFFFFFFFull) {
            throw std::out_of_range("MathUtils::HexToInt: '" + std::string(crc) + "' does not fit 32 bits");
        }
    }
    return static_cast<uint32_t>(value);
}

platform::Vector2 MathUtils::Rotate(platform::Vector2 v, float degrees) {
    const float radians = degrees * kDeg2Rad;
    const float sin = std::sin(radians);
    const float cos = std::cos(radians);
    // Positive angles turn x toward y: (1, 0) by 90 degrees gives about (0, 1).
    return platform::Vector2(v.x * cos - v.y * sin, v.x * sin + v.y * cos);
}

platform::Vector2 MathUtils::RotateAround(platform::Vector2 center, platform::Vector2 point, float angle) {
    // Center (2, 2), point (3, 2) and 90 degrees give about (0, 1); add the center to get the
    // position (2, 3).
    return Rotate(point - center, angle);
}

platform::Quaternion MathUtils::LookAtToTarget2D(const platform::Transform& transform,
                                                 const platform::Transform& target, float speedSmoothLookAt) {
    const platform::Vector3 d = DirectionTo(transform, target);
    return SmoothLookAlong(transform, platform::Vector3(0.0f, d.y, 0.0f), speedSmoothLookAt);
}

platform::Quaternion MathUtils::LookAtToTarget3D(const platform::Transform& transform,
                                                 const platform::Transform& target, float speedSmoothLookAt) {
    const platform::Vector3 d = DirectionTo(transform, target);
    // Dropping y keeps the look direction level, however much higher or lower the target stands.
    return SmoothLookAlong(transform, platform::Vector3(d.x, 0.0f, d.z), speedSmoothLookAt);
}

}  // namespace Tolm::Utils
