/*
 * Rasterises a shape into a texture the first time it is drawn, then blits it piece by piece on
 * that draw and on later ones that find the same look key. Draw and Touch stamp an entry with the
 * frame number, and Trim and DropUnused go by that stamp when they choose what to destroy. The map
 * owns its textures, and pixels_ is the running total of their sizes, so whatever adds or erases
 * an entry must adjust both.
 */
#include "platform/sdl/sdl_shape_cache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/render/shape_raster.h"

namespace platform::sdl {
namespace {

constexpr int kMaxSide = 4096;

}  // namespace

SdlShapeCache::~SdlShapeCache() {
    for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture);
}

void SdlShapeCache::Draw(const render::Shape& shape, int width, int height, std::uint64_t frame) {
    const render::Shape snapped = render::SnapToPixels(shape);
    const render::PixelBox box = render::ShapeBounds(snapped);
    if (box.w <= 0 || box.h <= 0 || box.w > kMaxSide || box.h > kMaxSide) return;
    // The box is still y up here, relative to the viewport. A shape wholly outside returns before
    // its entry is stamped, so its picture ages while it is out of view.
    if (box.x >= width || box.y >= height || box.x + box.w <= 0 || box.y + box.h <= 0) return;

    const std::uint64_t key = render::ShapeLookKey(snapped);
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        // Rasterised at the origin: the same look and size anywhere on screen reuse it.
        render::Shape atOrigin = snapped;
        atOrigin.rect.x -= static_cast<float>(box.x);
        atOrigin.rect.y -= static_cast<float>(box.y);
        atOrigin.cutout.x -= static_cast<float>(box.x);
        atOrigin.cutout.y -= static_cast<float>(box.y);
        const std::vector<Color32> pixels = render::RasterShape(atOrigin, {0, 0, box.w, box.h});
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, box.w, box.h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surface) return;
        for (int y = 0; y < box.h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
            const Color32* src = pixels.data() + static_cast<std::size_t>(y) * box.w;
            for (int x = 0; x < box.w; ++x)
                row[x] = static_cast<Uint32>(src[x].a) << 24 | static_cast<Uint32>(src[x].r) << 16 |
                         static_cast<Uint32>(src[x].g) << 8 | src[x].b;
        }
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
        // Nothing has been cached or counted by this point, so after a failure the next draw
        // simply tries again.
        if (!texture) return;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        const std::size_t size = static_cast<std::size_t>(box.w) * static_cast<std::size_t>(box.h);
        pixels_ += size;
        // The new picture is already counted but not yet in the map, so Trim makes room for it and
        // cannot drop it.
        if (pixels_ > maxPixels_) Trim(frame);
        it = entries_.emplace(key, Entry{texture, render::RasterPieces(atOrigin, {0, 0, box.w, box.h}, pixels), frame, size})
                 .first;
    }
    it->second.lastUsedFrame = frame;
    const Uint8 alpha = static_cast<Uint8>(std::lround(std::clamp(shape.opacity, 0.f, 1.f) * 255));
    Uint8 now = 0;
    SDL_GetTextureAlphaMod(it->second.texture, &now);
    if (now != alpha) SDL_SetTextureAlphaMod(it->second.texture, alpha);
    // Flips y: in a viewport 100 high, a box at y 10 and 20 high starts at row 70.
    const int top = height - (box.y + box.h);
    for (const render::RasterPiece& piece : it->second.pieces) {
        // A faded picture needs blending even where its pixels are opaque, since an unblended copy
        // would ignore what lies beneath.
        const SDL_BlendMode mode = piece.opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        SDL_SetTextureBlendMode(it->second.texture, mode);
        const SDL_Rect src{piece.x, piece.y, piece.w, piece.h};
        const SDL_Rect dst{box.x + piece.x, top + piece.y, piece.w, piece.h};
        SDL_RenderCopy(renderer_, it->second.texture, &src, &dst);
    }
}

void SdlShapeCache::Touch(const render::Shape& shape, int width, int height, std::uint64_t frame) {
    const render::Shape snapped = render::SnapToPixels(shape);
    const render::PixelBox box = render::ShapeBounds(snapped);
    if (box.w <= 0 || box.h <= 0 || box.w > kMaxSide || box.h > kMaxSide) return;
    if (box.x >= width || box.y >= height || box.x + box.w <= 0 || box.y + box.h <= 0) return;
    if (auto it = entries_.find(render::ShapeLookKey(snapped)); it != entries_.end()) it->second.lastUsedFrame = frame;
}

void SdlShapeCache::Trim(std::uint64_t frame) {
    // Goes in map order, not oldest first, and stops once the total fits. If all entries were used
    // in this frame, the total stays over the limit.
    for (auto it = entries_.begin(); it != entries_.end() && pixels_ > maxPixels_;) {
        if (it->second.lastUsedFrame != frame) {
            pixels_ -= it->second.pixels;
            SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlShapeCache::DropUnused(std::uint64_t frame, std::uint64_t keepFrames) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // With keepFrames 2, a picture last used in frame 7 survives frame 9 and goes in frame 10.
        // The subtraction is unsigned, so `frame` must not be behind a stamp.
        if (frame - it->second.lastUsedFrame > keepFrames) {
            pixels_ -= it->second.pixels;
            SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform::sdl
