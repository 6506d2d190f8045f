// ClipBake: the part every baker shares for one clip: its three textures made and cleared, one
// record per vertex for each sampled frame, then the kernel dispatch that writes the records into
// the textures (the buffer released after it). Internal to framework/bakers.
#pragma once

#include <string>
#include <vector>

#include "framework/bakers/baked_clip.h"
#include "framework/bakers/vert_info.h"
#include "platform/render/compute_shader.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace bakers::internal {

// The next power of two at or above `value` (0 for 0 or less).
int NextPowerOfTwo(int value);
// Rows of a clip: the next power of two at or above floor(length / 0.05), in single precision.
int FrameCount(float length);

class ClipBake {
public:
    // Textures "<objectName>.<clipName>.posTex", ".normTex" and "." + tangentSuffix, the next power
    // of two of `vertexCount` wide and `frames` high. `frames` must be above 0.
    ClipBake(const std::string& objectName, const std::string& clipName, int vertexCount, int frames,
             const std::string& tangentSuffix);

    // Skins the mesh as its bones stand now into `work` and appends its vertices' records.
    void AddFrame(const platform::render::SkinnedMeshRenderer& skin, platform::render::Mesh& work);
    // Dispatches "CSMain" of `infoTexGen` over the records and hands the textures back.
    BakedClip Finish(platform::render::ComputeShader& infoTexGen);

private:
    BakedClip clip_;
    int vertexCount_;
    std::vector<BakedVertInfo> records_;
};

}  // namespace bakers::internal
