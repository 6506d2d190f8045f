// QuarnEngine::Ultis::MathExtends: number helpers of the engine library: a clamp with the upper
// bound first, unclamped lerps, the arc point of a thrown object and 1D interval tests.
//
//   int stars = MathExtends::Clamp(value, 5, 0);              // max first, then min
//   Vector3 p = MathExtends::paraboldDraw(from, to, 2.0f, t);  // arc raised by up to 2 along +y
//
// Single precision throughout. Main thread or any thread: nothing here keeps state.
#pragma once

#include <vector>

#include "platform/math/vector3.h"

namespace QuarnEngine::Ultis {

class MathExtends {
public:
    // `value` capped at `max`, then raised to `min`; the lower bound wins when max < min.
    template <class T>
    static T Clamp(const T& value, const T& max, const T& min) {
        T result = value;
        if (value > max) result = max;
        if (value < min) result = min;
        return result;
    }

    // The point at `t` (not clamped) on the line from `start` to `end`, raised along +y by
    // (1 - (2t - 1)^2) * height; no lift when the ends lie (nearly) on one vertical line.
    static platform::Vector3 paraboldDraw(platform::Vector3 start, platform::Vector3 end, float height, float t);

    // a + (b - a) * t for any t.
    static float LerpWithOutClamp(float a, float b, float t) { return a + (b - a) * t; }
    // (t - a) / |a - b|, or 1 when a equals b. The span is absolute, so for a > b the result
    // falls as t moves from a toward b.
    static float InverseLerpWithOutClamp(float a, float b, float t);

    // Those of end1, end2 (in that order) that lie in the closed interval between start1 and
    // start2.
    static std::vector<float> intersectLine(float start1, float start2, float end1, float end2);
};

}  // namespace QuarnEngine::Ultis
