// QuarnEngine::Ultis::MeshUtility: procedurally built meshes.
//
//   MeshData arc = MeshUtility::GenerateArchMesh(2.0f, 90.0f);   // a quarter disc of radius 2
#pragma once

#include "framework/quarn_engine/ultis/mesh_data.h"

namespace QuarnEngine::Ultis {

class MeshUtility {
public:
    // Points on the arc in the x-y plane.
    static constexpr int kArchPoints = 101;

    // A flat arc: point k (0..100) at radius × (cos θk, sin θk, 0), θk = angle° × k / 100 from +x
    // toward +y; normals (0, 0, 1), colours opaque white; a fan of 99 triangles (0, j − 1, j) for
    // j = 2..100, so every index names one of the 101 points.
    static MeshData GenerateArchMesh(float radius, float angle);
};

}  // namespace QuarnEngine::Ultis
