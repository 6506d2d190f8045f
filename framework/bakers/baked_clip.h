// BakedClip: the three textures a baker made for one clip: columns are vertices, rows frames,
// four 16-bit float channels written with random write, named "<object>.<clip>.posTex",
// ".normTex" and ".tangentTex" (".tanTex" for AnimationClipTextureBaker).
#pragma once

#include <memory>
#include <string>

#include "platform/render/render_texture.h"

struct BakedClip {
    std::string clipName;
    int frames = 0;
    int recordCount = 0;  // frames * vertex count
    std::shared_ptr<platform::render::RenderTexture> position;
    std::shared_ptr<platform::render::RenderTexture> normal;
    std::shared_ptr<platform::render::RenderTexture> tangent;
};
