#pragma once
// Mesh: the vertex data of a skinned character: positions, normals and tangents (w the handedness),
// and for skinning each vertex's bone weights with one bind pose per bone (the inverse of the
// bone's matrix relative to the mesh at bind time). Plain data; nothing draws it (the world pass
// draws quads), the animation bakers read it.
//
//     Mesh mesh;
//     mesh.vertices = {{0, 0, 0}, {0, 2, 0}};
//     mesh.boneWeights = {BoneWeight::One(0), BoneWeight::One(1)};
//     mesh.bindposes = {hips.WorldToLocalMatrix(), knee.WorldToLocalMatrix()};

#include <string>
#include <vector>

#include "platform/math/matrix4x4.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

namespace platform::render {

// Up to four bones moving one vertex and their weights (which should sum to 1).
struct BoneWeight {
    int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
    float weight0 = 0, weight1 = 0, weight2 = 0, weight3 = 0;

    static BoneWeight One(int bone) { return {bone, 0, 0, 0, 1, 0, 0, 0}; }
    static BoneWeight Two(int a, float weightA, int b, float weightB) { return {a, b, 0, 0, weightA, weightB, 0, 0}; }
};

struct Mesh {
    std::string name;
    std::vector<Vector3> vertices;
    // One per vertex, or empty.
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    std::vector<BoneWeight> boneWeights;
    // One per bone of the renderer.
    std::vector<Matrix4x4> bindposes;

    int VertexCount() const { return static_cast<int>(vertices.size()); }
};

}  // namespace platform::render
