#pragma once
// SkinnedMeshRenderer: a mesh deformed by bones, for the tools that read the deformed vertices (the
// animation texture bakers). Nothing is drawn. BakeMesh skins the shared mesh as the bones stand
// now, in the renderer's own space: each vertex moves by the weighted sum of
//     renderer world-to-local * bone local-to-world * bind pose
// over its bones; normals and tangents turn with the same matrices and are normalised again.
//
//     auto* skin = body->AddComponent<SkinnedMeshRenderer>();
//     skin->sharedMesh = mesh;
//     skin->bones = {hips, knee};        // bone i matches mesh->bindposes[i]
//     Mesh baked;
//     skin->BakeMesh(baked);

#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/render/mesh.h"
#include "platform/transform.h"

namespace platform::render {

class SkinnedMeshRenderer : public Component {
public:
    std::shared_ptr<const Mesh> sharedMesh;
    std::vector<Ref<Transform>> bones;

    // Replaces `out`'s vertices, normals and tangents with the skinned ones (the other fields are
    // copied from the shared mesh). A vertex without weight, or a mesh without bone weights, stays
    // where the shared mesh has it. A missing mesh, a bone index without a live bone or without a
    // bind pose is a set-up fault (std::logic_error).
    void BakeMesh(Mesh& out) const;

    void RemapReferences(const CloneMap& map) override {
        for (Ref<Transform>& bone : bones) map.Remap(bone);
    }
};

}  // namespace platform::render
