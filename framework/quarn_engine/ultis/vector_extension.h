// QuarnEngine::Ultis::VectorExtension: 2D turns and angles, grid cells and points along a ray.
//
// Two angle conventions meet here: Rotate2DAround and Angle measure from +y toward +x (a dial),
// Rotate turns counter-clockwise from +x (the mathematical sense).
//
//   Vector2 p = VectorExtension::Rotate2DAround(v, centre, 100.0f, 90.0f);   // centre + (100, 0)
//   float heading = VectorExtension::Angle(direction);                        // 0..360
#pragma once

#include "framework/quarn_engine/ultis/pos.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace QuarnEngine::Ultis {

class VectorExtension {
public:
    // pivot + (sin θ, cos θ) * radius, θ = angle in degrees (64-bit trigonometry); `v` is unused.
    static platform::Vector2 Rotate2DAround(platform::Vector2 v, platform::Vector2 pivot, float radius, float angle);
    // `v` turned counter-clockwise by `degrees`.
    static platform::Vector2 Rotate(platform::Vector2 v, float degrees);
    // The direction's angle in degrees from +y toward +x, 0 to 360.
    static float Angle(platform::Vector2 v);
    // The 2D vector's x and y with `v`.z.
    static platform::Vector3 insert(platform::Vector3 v, platform::Vector2 xy) { return {xy.x, xy.y, v.z}; }
    // x and y truncated toward zero (NaN gives 0, values beyond 32 bits saturate).
    static Pos ConvetPos(platform::Vector2 v);
    // The point `distance` from `v` toward `to` (beyond `to` when farther); NaN components when
    // `to` equals `v`.
    static platform::Vector3 changeDestinationByDirection(platform::Vector3 v, platform::Vector3 to, float distance);
};

}  // namespace QuarnEngine::Ultis
