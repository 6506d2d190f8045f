// QuarnEngine::Ultis::ColorExtension: colours built from or turned into other values.
//
//   image->color = ColorExtension::setAlpha(image->color, 0.5f);
#pragma once

#include "platform/math/color.h"
#include "platform/math/vector3.h"

namespace QuarnEngine::Ultis {

class ColorExtension {
public:
    // `color` with alpha `a`.
    static platform::Color setAlpha(platform::Color color, float a) { return {color.r, color.g, color.b, a}; }
    // Black with alpha `v`.
    static platform::Color converFloatToColorA(float v) { return {0.0f, 0.0f, 0.0f, v}; }
    // (r, g, b).
    static platform::Vector3 convertColortoVector3(platform::Color v) { return {v.r, v.g, v.b}; }
    // (vec.x, vec.y, vec.z) as the channels, keeping `v`'s alpha.
    static platform::Color coppyFromVector3(platform::Color v, platform::Vector3 vec) { return {vec.x, vec.y, vec.z, v.a}; }
};

}  // namespace QuarnEngine::Ultis
