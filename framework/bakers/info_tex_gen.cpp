/*
 * Supplies the compute program that spreads a flat buffer of vertex records over three textures,
 * one thread per texel, with the column taken from id.x and the row from id.y.
 */
#include "framework/bakers/info_tex_gen.h"

#include "framework/bakers/vert_info.h"

namespace {

using platform::render::ComputeContext;
using platform::render::ThreadId;

platform::Color Texel(platform::Vector3 v) { return {v.x, v.y, v.z, 1}; }

void CSMain(const ComputeContext& c, ThreadId id) {
    const int vertCount = c.GetInt("VertCount");
    const platform::render::ComputeBuffer& info = c.GetBuffer("Info");
    // Without the column test a surplus thread would read into the next row: with 100 vertices, x
    // = 103 in row 0 would fetch record 103, which is vertex 3 of frame 1.
    if (vertCount <= 0 || static_cast<int>(id.x) >= vertCount) return;
    // Widened before multiplying, so the product cannot overflow an int ahead of the range test.
    const long long index = static_cast<long long>(id.y) * vertCount + id.x;
    if (index >= info.count()) return;  // a frame past the last
    const BakedVertInfo record = info.Get<BakedVertInfo>(static_cast<int>(index));
    const int x = static_cast<int>(id.x), y = static_cast<int>(id.y);
    c.GetTexture("OutPosition").WritePixel(x, y, Texel(record.position));
    c.GetTexture("OutNormal").WritePixel(x, y, Texel(record.normal));
    c.GetTexture("OutTangent").WritePixel(x, y, Texel(record.tangent));
}

}  // namespace

std::shared_ptr<platform::render::ComputeShader> MakeInfoTexGen() {
    auto shader = std::make_shared<platform::render::ComputeShader>();
    shader->AddKernel({"CSMain", 8, 8, 1, &CSMain});
    return shader;
}
