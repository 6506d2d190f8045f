// QuarnEngine::Ultis::Vector2Ultis: the arc of a thrown object and its length in the x-y plane.
//
//   float length = Vector2Ultis::ParabolLength(from, to, 1.5f);   // for a duration by speed
#pragma once

#include "platform/math/vector3.h"

namespace QuarnEngine::Ultis {

class Vector2Ultis {
public:
    // The same point as MathExtends::paraboldDraw.
    static platform::Vector3 SampleParabola(platform::Vector3 start, platform::Vector3 end, float height, float t);
    // The arc's approximate length in x and y (z ignored): `start` through the samples at
    // t = 0.01 .. 0.99, so the last hundredth up to `end` is not counted.
    static float ParabolLength(platform::Vector3 start, platform::Vector3 end, float height);
};

}  // namespace QuarnEngine::Ultis
