/*
 * Collects one clip's vertex records in memory, then has a compute kernel write them into
 * textures. The constructor fixes the vertex count and the texture sizes. AddFrame must then run
 * once per frame in time order, because a record's position in records_ alone decides its row and
 * column. Finish comes last: it uploads all the records and dispatches once.
 */
#include "framework/bakers/internal/clip_bake.h"

#include <cmath>
#include <span>
#include <stdexcept>

namespace bakers::internal {
namespace {

using platform::render::RenderTexture;
using platform::render::RenderTextureFormat;

std::shared_ptr<RenderTexture> MakeTexture(std::string name, int width, int height) {
    auto texture = std::make_shared<RenderTexture>(width, height, 0, RenderTextureFormat::ARGBHalf);
    texture->name = std::move(name);
    texture->enableRandomWrite = true;
    if (!texture->Create()) throw std::invalid_argument("cannot make the texture '" + texture->name + "' of " +
                                                         std::to_string(width) + " x " + std::to_string(height));
    // The standard kernel writes no column past the vertex count, so this clear is what gives
    // those texels a value: 100 vertices make 128 columns, and 28 of them stay zero.
    texture->Clear(platform::Color(0, 0, 0, 0));
    return texture;
}

}  // namespace

int NextPowerOfTwo(int value) {
    if (value <= 0) return 0;
    int p = 1;
    while (p < value) p *= 2;
    return p;
}

int FrameCount(float length) {
    // Whole steps are counted before rounding up: a length of 1 gives 20 steps and 32 rows, while
    // a length below 0.05 gives 0, which the callers pass to HasFrames before they build a
    // ClipBake.
    const float steps = std::floor(length / 0.05f);
    return steps >= 1 ? NextPowerOfTwo(static_cast<int>(steps)) : 0;
}

ClipBake::ClipBake(const std::string& objectName, const std::string& clipName, int vertexCount, int frames,
                   const std::string& tangentSuffix)
    : vertexCount_(vertexCount) {
    const std::string prefix = objectName + "." + clipName + ".";
    const int width = NextPowerOfTwo(vertexCount);
    clip_.clipName = clipName;
    clip_.frames = frames;
    clip_.position = MakeTexture(prefix + "posTex", width, frames);
    clip_.normal = MakeTexture(prefix + "normTex", width, frames);
    clip_.tangent = MakeTexture(prefix + tangentSuffix, width, frames);
    records_.reserve(static_cast<std::size_t>(frames) * static_cast<std::size_t>(vertexCount));
}

void ClipBake::AddFrame(const platform::render::SkinnedMeshRenderer& skin, platform::render::Mesh& work) {
    skin.BakeMesh(work);
    for (int v = 0; v < vertexCount_; ++v) {
        BakedVertInfo record;
        // Every frame adds exactly vertexCount_ records, even when the skinned mesh has fewer
        // vertices, normals or tangents. What is absent keeps the record's default, so later
        // frames still line up with their rows.
        if (v < work.VertexCount()) record.position = work.vertices[v];
        if (static_cast<std::size_t>(v) < work.normals.size()) record.normal = work.normals[v];
        if (static_cast<std::size_t>(v) < work.tangents.size())
            record.tangent = {work.tangents[v].x, work.tangents[v].y, work.tangents[v].z};
        records_.push_back(record);
    }
}

BakedClip ClipBake::Finish(platform::render::ComputeShader& infoTexGen) {
    platform::render::ComputeBuffer buffer(static_cast<int>(records_.size()), sizeof(BakedVertInfo));
    buffer.SetData(std::span<const BakedVertInfo>(records_));
    const int kernel = infoTexGen.FindKernel("CSMain");
    std::uint32_t x = 1, y = 1, z = 1;
    infoTexGen.GetKernelThreadGroupSizes(kernel, x, y, z);
    // Both sizes divide the group counts passed to Dispatch below.
    if (x == 0 || y == 0) throw std::invalid_argument("the kernel CSMain has a thread group of size 0");
    infoTexGen.SetInt("VertCount", vertexCount_);
    // The buffer lives only for this dispatch: the program must not keep it bound.
    struct Unbind {
        platform::render::ComputeShader& shader;
        int kernel;
        // Runs when a call below throws as well, and before buffer's own destructor, because
        // unbind is declared after buffer.
        ~Unbind() { shader.SetBuffer(kernel, "Info", nullptr); }
    } unbind{infoTexGen, kernel};
    infoTexGen.SetBuffer(kernel, "Info", &buffer);
    infoTexGen.SetTexture(kernel, "OutPosition", clip_.position.get());
    infoTexGen.SetTexture(kernel, "OutNormal", clip_.normal.get());
    infoTexGen.SetTexture(kernel, "OutTangent", clip_.tangent.get());
    // Adding 1 makes up for the integer division, so no vertex or frame is cut off: with groups of
    // 8, 100 vertices give 13 groups (104 threads) and 32 frames give 5 (40 rows). The standard
    // kernel returns early for the surplus threads.
    infoTexGen.Dispatch(kernel, vertexCount_ / static_cast<int>(x) + 1, clip_.frames / static_cast<int>(y) + 1, 1);
    buffer.Release();
    clip_.recordCount = static_cast<int>(records_.size());
    // The returned copy shares the textures through its shared_ptrs, so they outlive this
    // ClipBake.
    return clip_;
}

}  // namespace bakers::internal
