#pragma once
// SdlShapeCache: draws flat shapes (render::Shape) with an SDL renderer as plain blits of
// pictures rasterised once per look and size (render::RasterShape). Blending is what the software
// renderer pays for, so rows that are opaque throughout are copied unblended and the clear middle
// of a shadow's cutout is not drawn at all. Pictures not drawn for a while are dropped. Internal
// to the SDL render backend.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/shape_raster.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::sdl {

class SdlShapeCache {
public:
    // About 64 MB of pictures by default: many screens' worth of boxes.
    static constexpr std::size_t kDefaultMaxPixels = 16u << 20;

    explicit SdlShapeCache(SDL_Renderer* renderer, std::size_t maxPixels = kDefaultMaxPixels)
        : renderer_(renderer), maxPixels_(maxPixels) {}
    ~SdlShapeCache();
    SdlShapeCache(const SdlShapeCache&) = delete;
    SdlShapeCache& operator=(const SdlShapeCache&) = delete;

    // Draws `shape` into the current viewport, `width` x `height` pixels (screen y up).
    void Draw(const render::Shape& shape, int width, int height, std::uint64_t frame);
    // Counts `shape` as drawn in `frame` without drawing it (its pixels were put back from a copy
    // of the frame), so its picture ages as if drawn.
    void Touch(const render::Shape& shape, int width, int height, std::uint64_t frame);
    // Drops pictures not drawn in the last `keepFrames` frames.
    void DropUnused(std::uint64_t frame, std::uint64_t keepFrames);
    std::size_t Size() const { return entries_.size(); }
    // Pixels of all pictures held.
    std::size_t Pixels() const { return pixels_; }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::vector<render::RasterPiece> pieces;  // opaque rows copied, a cutout's clear middle skipped
        std::uint64_t lastUsedFrame = 0;
        std::size_t pixels = 0;
    };
    // Drops pictures not drawn this frame while the cache holds more than its share of pixels
    // (a box whose size is tweened makes a new picture every frame).
    void Trim(std::uint64_t frame);

    SDL_Renderer* renderer_;
    std::size_t maxPixels_;
    std::size_t pixels_ = 0;
    std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace platform::sdl
