/*
 * Stateless float arithmetic in which a vertical throw and a zero span take an early return.
 */
#include "framework/quarn_engine/ultis/math_extends.h"

#include <cmath>

namespace QuarnEngine::Ultis {

platform::Vector3 MathExtends::paraboldDraw(platform::Vector3 start, platform::Vector3 end, float height, float t) {
    const platform::Vector3 base = start + (end - start) * t;
    const float dx = end.x - start.x;
    const float dy = std::fabs(end.y - start.y);
    const float dz = end.z - start.z;
    // A (nearly) vertical throw has no sideways direction to arc over.
    if (dy >= 0.1f && dy * (dx * dx + dz * dz) <= 0.00001f) return base;
    // p runs from -1 to 1 as t goes from 0 to 1, so the lift is 0 at both ends and peaks midway:
    // with height 2, t = 0.25 gives p = -0.5 and a lift of 1.5.
    const float p = 2.0f * t - 1.0f;
    const float lift = (1.0f - p * p) * height;
    return {base.x, base.y + lift, base.z};
}

float MathExtends::InverseLerpWithOutClamp(float a, float b, float t) {
    const float span = a - b;
    if (span == 0.0f) return 1.0f;
    return (t - a) / std::fabs(span);
}

std::vector<float> MathExtends::intersectLine(float start1, float start2, float end1, float end2) {
    std::vector<float> inside;
    // The product is zero or negative when end1 lies between the starts, in whichever order they
    // come: for 0 and 10, 5 gives -25 and 12 gives 24.
    if ((start1 - end1) * (start2 - end1) <= 0.0f) inside.push_back(end1);
    if ((start1 - end2) * (start2 - end2) <= 0.0f) inside.push_back(end2);
    return inside;
}

}  // namespace QuarnEngine::Ultis
