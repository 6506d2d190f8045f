/*
 * Skins a mesh on the CPU. BakeMesh copies the shared mesh and then overwrites its vertices,
 * normals and tangents with versions moved by a weighted blend of bone matrices. Bone matrices are
 * worked out on first use and kept for the rest of the call.
 */
#include "platform/render/skinned_mesh_renderer.h"

#include <stdexcept>
#include <string>

namespace platform::render {
namespace {

Matrix4x4 Scaled(const Matrix4x4& m, float weight) {
    Matrix4x4 out;
    for (int i = 0; i < 16; ++i) out[i] = m[i] * weight;
    return out;
}

void Accumulate(Matrix4x4& sum, const Matrix4x4& m) {
    for (int i = 0; i < 16; ++i) sum[i] += m[i];
}

}  // namespace

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
    if (!sharedMesh) throw std::logic_error("SkinnedMeshRenderer on '" + Name() + "' has no mesh to bake");
    const Mesh& mesh = *sharedMesh;
    out = mesh;
    // The copy comes first, so a mesh without one weight entry per vertex is returned unposed.
    if (mesh.boneWeights.size() != mesh.vertices.size()) return;

    // Each bone's skinning matrix, once.
    const Matrix4x4 toLocal = transform().WorldToLocalMatrix();
    std::vector<Matrix4x4> skin(bones.size());
    std::vector<bool> ready(bones.size(), false);
    // Checked when a weighted vertex first asks for the bone, so an unused broken bone does no
    // harm. A throw leaves out partly skinned.
    const auto boneMatrix = [&](int index) -> const Matrix4x4& {
        if (index < 0 || static_cast<std::size_t>(index) >= bones.size() || !bones[index] ||
            static_cast<std::size_t>(index) >= mesh.bindposes.size())
            throw std::logic_error("SkinnedMeshRenderer on '" + Name() + "': bone " + std::to_string(index) +
                                   " has no live bone or no bind pose");
        if (!ready[index]) {
            // Read from right to left: mesh space to bone space, to world as the bone stands now,
            // to the renderer's space.
            skin[index] = toLocal * bones[index]->LocalToWorldMatrix() * mesh.bindposes[index];
            ready[index] = true;
        }
        return skin[index];
    };

    for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
        const BoneWeight& w = mesh.boneWeights[v];
        Matrix4x4 m = Matrix4x4::zero;
        float total = 0;
        const int indices[4] = {w.boneIndex0, w.boneIndex1, w.boneIndex2, w.boneIndex3};
        const float weights[4] = {w.weight0, w.weight1, w.weight2, w.weight3};
        for (int k = 0; k < 4; ++k) {
            // Unused slots have weight 0, and their index is not looked at.
            if (weights[k] == 0) continue;
            Accumulate(m, Scaled(boneMatrix(indices[k]), weights[k]));
            total += weights[k];
        }
        if (total == 0) continue;
        // Weights are not divided by their total, so they must add up to 1 to keep the vertex's
        // scale.
        out.vertices[v] = m.MultiplyPoint3x4(mesh.vertices[v]);
        if (v < mesh.normals.size()) out.normals[v] = m.MultiplyVector(mesh.normals[v]).normalized();
        if (v < mesh.tangents.size()) {
            const Vector4 t = mesh.tangents[v];
            const Vector3 turned = m.MultiplyVector(Vector3(t.x, t.y, t.z)).normalized();
            // w is carried over unturned, since it is a sign and not part of the direction.
            out.tangents[v] = Vector4(turned.x, turned.y, turned.z, t.w);
        }
    }
}

}  // namespace platform::render
