#include "platform/sdl/sdl_warp_cache.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace platform::sdl {

SdlWarpCache::~SdlWarpCache() {
    for (auto& [key, copy] : copies_) SDL_DestroyTexture(copy.texture);
}

std::size_t SdlWarpCache::KeyHash::operator()(const Key& key) const {
    std::uint64_t h = key.sourceKey;
    // + 0 makes -0 hash as 0, which it equals.
    for (float f : key.shape) h ^= std::bit_cast<std::uint32_t>(f + 0.f) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return static_cast<std::size_t>(h);
}

bool SdlWarpCache::Useful() const {
    SDL_RendererInfo info;
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return false;
    // On a render target of its own, switching to a copy and back would lose its viewport.
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0 &&
           SDL_GetRenderTarget(renderer_) == nullptr;
}

SDL_Texture* SdlWarpCache::Fill(SDL_Texture* texture, const std::array<SDL_Vertex, 4>& corners, int w, int h) {
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) return nullptr;
    if (SDL_SetRenderTarget(renderer_, copy) != 0) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    Uint8 r, g, b, a;
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    // The texels themselves, alpha included: tint and blending come when the copy is drawn.
    SDL_BlendMode mode;
    SDL_GetTextureBlendMode(texture, &mode);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    const bool ok = SDL_RenderGeometry(renderer_, texture, corners.data(), 4, indices, 6) == 0;
    SDL_SetTextureBlendMode(texture, mode);
    SDL_SetRenderTarget(renderer_, nullptr);
    if (!ok) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    return copy;
}

bool SdlWarpCache::Draw(SDL_Texture* texture, std::uint64_t sourceKey, const std::array<SDL_Vertex, 4>& given,
                        Color32 tint, std::uint64_t frame) {
    // Corners on a grid of kGrid steps a pixel: a card resting under the physics solver moves by
    // thousandths of a pixel each frame, which would otherwise make a new copy every frame. The
    // grid is far finer than a pixel, so the quad covers what it would (within 1/64 of a pixel).
    std::array<SDL_Vertex, 4> corners = given;
    for (SDL_Vertex& v : corners) {
        if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y)) return false;
        v.position.x = std::round(v.position.x * kGrid) / kGrid;
        v.position.y = std::round(v.position.y * kGrid) / kGrid;
    }
    float minX = corners[0].position.x, maxX = minX, minY = corners[0].position.y, maxY = minY;
    for (const SDL_Vertex& v : corners) {
        minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
    }
    if (maxX - minX > kMaxSide || maxY - minY > kMaxSide) return false;
    // Moved by whole pixels the fill covers the same pixels with the same texels, so the copy's
    // corners are taken from the whole pixel at the bounds' corner (the subtraction is exact).
    const int x0 = static_cast<int>(std::floor(minX)), y0 = static_cast<int>(std::floor(minY));
    const int w = static_cast<int>(std::ceil(maxX)) - x0 + 1, h = static_cast<int>(std::ceil(maxY)) - y0 + 1;
    Key key{sourceKey, {}};
    std::array<SDL_Vertex, 4> local = corners;
    for (std::size_t i = 0; i < 4; ++i) {
        local[i].position.x -= static_cast<float>(x0);
        local[i].position.y -= static_cast<float>(y0);
        local[i].color = {255, 255, 255, 255};
        key.shape[i * 4] = local[i].position.x;
        key.shape[i * 4 + 1] = local[i].position.y;
        key.shape[i * 4 + 2] = local[i].tex_coord.x;
        key.shape[i * 4 + 3] = local[i].tex_coord.y;
    }
    auto it = copies_.find(key);
    if (it == copies_.end()) {
        SDL_Texture* copy = Fill(texture, local, w, h);
        if (!copy) return false;
        ++made_;
        it = copies_.emplace(key, Copy{copy, frame}).first;
    }
    it->second.lastUsedFrame = frame;
    SDL_Texture* copy = it->second.texture;
    Uint8 r, g, b, a;
    SDL_GetTextureColorMod(copy, &r, &g, &b);
    if (r != tint.r || g != tint.g || b != tint.b) SDL_SetTextureColorMod(copy, tint.r, tint.g, tint.b);
    SDL_GetTextureAlphaMod(copy, &a);
    if (a != tint.a) SDL_SetTextureAlphaMod(copy, tint.a);
    const SDL_Rect dst{x0, y0, w, h};
    SDL_RenderCopy(renderer_, copy, nullptr, &dst);
    return true;
}

void SdlWarpCache::DropUnused(std::uint64_t frame) {
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (it->second.lastUsedFrame != frame) {
            SDL_DestroyTexture(it->second.texture);
            it = copies_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform::sdl
