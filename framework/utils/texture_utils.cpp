/*
 * Copies four equally sized pixel blocks of a source texture into new textures, leaving the source
 * unchanged.
 */
#include "framework/utils/texture_utils.h"

#include <utility>

std::vector<platform::Texture> TextureUtils::SplitTexture(const platform::Texture& sourceTexture) {
    const int w = sourceTexture.Width() / 2;
    const int h = sourceTexture.Height() / 2;
    std::vector<platform::Texture> parts;
    parts.reserve(4);
    // Each pair is a block's starting corner; a 5 x 3 source gives (0, 0), (2, 0), (0, 1), (2, 1).
    for (auto [x, y] : {std::pair{0, 0}, std::pair{w, 0}, std::pair{0, h}, std::pair{w, h}}) {
        platform::Texture part(w, h);
        part.SetPixels(0, 0, w, h, sourceTexture.GetPixels(x, y, w, h));
        parts.push_back(std::move(part));
    }
    return parts;
}
