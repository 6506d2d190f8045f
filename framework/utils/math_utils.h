// Tolm::Utils::MathUtils: angles, 2D rotations, interpolation and number texts.
//
// Angles are in degrees unless stated (0.017453292 degrees to radians, 57.29578 back). A vector
// counts as zero, and normalises to zero, when its length is at most 0.00001. Single precision
// throughout, like the engine's math.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace platform {
class Transform;
}

namespace Tolm::Utils {

class MathUtils {
public:
    static constexpr float kDeg2Rad = 0.017453292f;
    static constexpr float kRad2Deg = 57.29578f;

    // `value` with `decim` decimals, fixed-point ("F<decim>"), '.' as the decimal point. A
    // negative count is a caller's mistake (std::invalid_argument).
    static std::string FloatToString(float value, int decim);
    static int64_t IntToLong(int32_t value) { return value; }

    // (cos a, sin a, 0).
    static platform::Vector3 GetVectorFromAngle(float angle);
    // atan2(y, x) of `dir` normalised over all three axes, in [0, 360); 0 for a zero vector.
    static float GetAngleFromVectorFloat(platform::Vector3 dir);
    // atan2(start.z - end.z, start.x - end.x) in degrees, in [-180, 180].
    static float GetAngle(platform::Vector3 start, platform::Vector3 end);
    // atan2(start.y - end.y, start.x - end.x) in degrees.
    static float GetAngle(platform::Vector2 start, platform::Vector2 end);

    // a + (b - a) * t with t clamped to [0, 1], truncated toward zero. A result beyond 64 bits
    // (or NaN) is a caller's mistake (std::out_of_range).
    static int64_t Lerp(double a, double b, float t);
    // 1 for values >= 0 (zero included), else -1.
    static int32_t Sign(double value) { return value >= 0.0 ? 1 : -1; }

    // Upper-case hexadecimal without leading zeros or prefix (255 -> "FF", 0 -> "0").
    static std::string IntToHex(uint32_t crc);
    // Hexadecimal digits (either case, white space around allowed, no prefix). Text that is not
    // hexadecimal throws std::invalid_argument; more than eight significant digits throw
    // std::out_of_range.
    static uint32_t HexToInt(std::string_view crc);

    // (x cos a - y sin a, x sin a + y cos a).
    static platform::Vector2 Rotate(platform::Vector2 v, float degrees);
    // The offset point - center rotated as by Rotate; `center` is not added back.
    static platform::Vector2 RotateAround(platform::Vector2 center, platform::Vector2 point, float angle);

    // The rotation of `transform` turned toward `target` by the fraction frame time *
    // speedSmoothLookAt (clamped to [0, 1]), looking along (0, d.y, 0) of the normalised
    // direction d; returned, not applied.
    static platform::Quaternion LookAtToTarget2D(const platform::Transform& transform,
                                                 const platform::Transform& target, float speedSmoothLookAt);
    // The same, looking along (d.x, 0, d.z).
    static platform::Quaternion LookAtToTarget3D(const platform::Transform& transform,
                                                 const platform::Transform& target, float speedSmoothLookAt);
};

}  // namespace Tolm::Utils
