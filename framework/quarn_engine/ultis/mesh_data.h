// QuarnEngine::Ultis::MeshData: a mesh as plain vertex and index data (positions, normals,
// vertex colours and a triangle list of vertex indices, three per triangle). The platform draws
// no meshes; whoever renders one takes these arrays as they are.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector3.h"

namespace QuarnEngine::Ultis {

struct MeshData {
    std::vector<platform::Vector3> vertices;
    std::vector<platform::Vector3> normals;  // one per vertex
    std::vector<platform::Color> colors;     // one per vertex
    std::vector<int32_t> triangles;          // indices into vertices, three per triangle
};

}  // namespace QuarnEngine::Ultis
