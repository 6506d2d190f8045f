// The baking compute program: its kernel "CSMain" (8 x 8 x 1 threads) writes, for each vertex v
// below "VertCount" and each frame f of the records in the buffer "Info", record f * VertCount + v
// into column v, row f of "OutPosition", "OutNormal" and "OutTangent" (x, y, z, and 1 in the
// fourth channel). The bakers' infoTexGen is this program unless a scene gives another.
#pragma once

#include <memory>

#include "platform/render/compute_shader.h"

std::shared_ptr<platform::render::ComputeShader> MakeInfoTexGen();
