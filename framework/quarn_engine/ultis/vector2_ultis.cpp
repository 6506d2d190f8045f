/*
 * Samples a thrown object's arc through MathExtends::paraboldDraw and measures it by adding up
 * short straight chords in the x-y plane.
 */
#include "framework/quarn_engine/ultis/vector2_ultis.h"

#include <cmath>

#include "framework/quarn_engine/ultis/math_extends.h"

namespace QuarnEngine::Ultis {

platform::Vector3 Vector2Ultis::SampleParabola(platform::Vector3 start, platform::Vector3 end, float height, float t) {
    return MathExtends::paraboldDraw(start, end, height, t);
}

float Vector2Ultis::ParabolLength(platform::Vector3 start, platform::Vector3 end, float height) {
    float length = 0.0f;
    platform::Vector3 previous = start;
    for (int i = 1; i <= 99; ++i) {
        // Dividing i afresh keeps rounding errors from piling up in t, as repeated adding of 0.01
        // would.
        const platform::Vector3 point = SampleParabola(start, end, height, static_cast<float>(i) / 100.0f);
        const float dx = point.x - previous.x;
        const float dy = point.y - previous.y;
        length += std::sqrt(dx * dx + dy * dy);
        previous = point;
    }
    return length;
}

}  // namespace QuarnEngine::Ultis
