// BakedVertInfo: one vertex of one baked frame, as the baking kernel reads it from its buffer:
// position, normal and the tangent's x, y, z (its w dropped), 36 bytes. Records run frame by
// frame: record f * vertex count + v is vertex v of frame f. Each baker names it VertInfo.
#pragma once

#include "platform/math/vector3.h"

struct BakedVertInfo {
    platform::Vector3 position;  // offset 0
    platform::Vector3 normal;    // offset 12
    platform::Vector3 tangent;   // offset 24
};
static_assert(sizeof(BakedVertInfo) == 36, "the kernel reads records of 36 bytes");
