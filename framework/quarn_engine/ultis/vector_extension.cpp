/*
 * Stateless 2D angle and position arithmetic, plus a step along a 3D line. Angles come in and go
 * out in degrees and are converted to radians only around the trigonometric calls.
 */
#include "framework/quarn_engine/ultis/vector_extension.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace QuarnEngine::Ultis {

platform::Vector2 VectorExtension::Rotate2DAround(platform::Vector2 /*v*/, platform::Vector2 pivot, float radius,
                                                  float angle) {
    const double theta = static_cast<double>(angle) * std::numbers::pi / 180.0;
    const float sine = static_cast<float>(std::sin(theta));
    const float cosine = static_cast<float>(std::cos(theta));
    return {pivot.x + sine * radius, pivot.y + cosine * radius};
}

platform::Vector2 VectorExtension::Rotate(platform::Vector2 v, float degrees) {
    const float theta = degrees * 0.017453292f;
    const float sine = std::sin(theta);
    const float cosine = std::cos(theta);
    // The standard rotation matrix: (1, 0) turned by 90 becomes about (0, 1).
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

float VectorExtension::Angle(platform::Vector2 v) {
    // Passing x before y measures from +y: (1, 0) gives 90, while (-1, 0) gives -90, which the
    // next line lifts to 270.
    float angle = std::atan2(v.x, v.y) * 57.29578f;
    if (v.x < 0.0f) angle += 360.0f;
    return angle;
}

namespace {
// Truncation toward zero; NaN and values beyond 32 bits (undefined for a plain cast) saturate.
int32_t TruncateToInt(float value) {
    if (std::isnan(value)) return 0;
    // The largest int32_t has no exact float, so the test is against 2^31 itself; -2^31 is exact
    // and valid, hence the strict comparison below.
    if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (value < -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}
}  // namespace

Pos VectorExtension::ConvetPos(platform::Vector2 v) { return {TruncateToInt(v.x), TruncateToInt(v.y)}; }

platform::Vector3 VectorExtension::changeDestinationByDirection(platform::Vector3 v, platform::Vector3 to,
                                                                float distance) {
    const platform::Vector3 offset = to - v;
    // From (0, 0, 0) toward (3, 4, 0) with distance 10: (30, 40, 0) / 5 = (6, 8, 0).
    return v + offset * distance / offset.magnitude();
}

}  // namespace QuarnEngine::Ultis
