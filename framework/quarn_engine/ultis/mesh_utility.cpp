/*
 * Samples an arc at evenly spaced angles and fills it with a triangle fan that pivots on point 0
 * of the arc itself, not on the circle's centre.
 */
#include "framework/quarn_engine/ultis/mesh_utility.h"

#include <cmath>

namespace QuarnEngine::Ultis {

MeshData MeshUtility::GenerateArchMesh(float radius, float angle) {
    MeshData mesh;
    mesh.vertices.reserve(kArchPoints);
    // Degrees become radians, split into 100 steps so that the last of the 101 points lands on the
    // full angle; at 90 degrees, point 50 sits at 45.
    const float step = angle * 0.017453292f / 100.0f;
    for (int k = 0; k < kArchPoints; ++k) {
        const float theta = step * static_cast<float>(k);
        mesh.vertices.push_back({radius * std::cos(theta), radius * std::sin(theta), 0.0f});
    }
    mesh.normals.assign(kArchPoints, platform::Vector3(0.0f, 0.0f, 1.0f));
    mesh.colors.assign(kArchPoints, platform::Color(1.0f, 1.0f, 1.0f, 1.0f));
    // The fan closes on the last point: a 100th triangle would name a 102nd point.
    mesh.triangles.reserve((kArchPoints - 2) * 3);
    for (int j = 2; j < kArchPoints; ++j) {
        mesh.triangles.push_back(0);
        mesh.triangles.push_back(j - 1);
        mesh.triangles.push_back(j);
    }
    return mesh;
}

}  // namespace QuarnEngine::Ultis
