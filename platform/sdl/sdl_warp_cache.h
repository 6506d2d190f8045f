#pragma once
// SdlWarpCache: draws skewed textured quads (a card seen through the tilted camera) for the
// software renderer, which fills triangles texel by texel and blends each pixel on the way: the
// quad is filled once, unblended and untinted, into a copy the size of its pixel bounds, and
// every later frame that draws the same quad of the same picture blits that copy, tinted and
// blended, which the software renderer does several times faster. The copy is filled by SDL's own
// triangle fill at a whole-pixel offset, so it holds exactly the pixels the fill would draw.
// Copies not drawn in a frame are dropped at its end (a moving card makes a new one each frame).
// Internal to the SDL render backend.

#include <array>
#include <cstdint>
#include <unordered_map>

#include "platform/math/color32.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace platform::sdl {

class SdlWarpCache {
public:
    // Larger quads (a floor seen edge-on) are left to the triangle fill.
    static constexpr int kMaxSide = 2048;
    // Steps a pixel of the grid the corners are put on (see Draw).
    static constexpr float kGrid = 32;

    explicit SdlWarpCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlWarpCache();
    SdlWarpCache(const SdlWarpCache&) = delete;
    SdlWarpCache& operator=(const SdlWarpCache&) = delete;

    // Whether the renderer is one the copies pay off for (the software renderer, drawing to its
    // own target, with render-to-texture).
    bool Useful() const;
    // Draws the quad `corners` (bottom-left, top-left, top-right, bottom-right, in SDL's
    // coordinates of the current viewport, y down, with texture coordinates, colours ignored) of
    // `texture` (known by `sourceKey`, which changes when its pixels do), tinted by `tint`. False
    // when it drew nothing: the caller then fills the quad itself.
    bool Draw(SDL_Texture* texture, std::uint64_t sourceKey, const std::array<SDL_Vertex, 4>& corners, Color32 tint,
              std::uint64_t frame);
    // Drops the copies not drawn in `frame`.
    void DropUnused(std::uint64_t frame);
    std::size_t Size() const { return copies_.size(); }
    // Copies filled so far.
    std::size_t Made() const { return made_; }

private:
    // A quad as the fill sees it: its corners relative to the whole pixel at its bounds' corner.
    struct Key {
        std::uint64_t sourceKey = 0;
        std::array<float, 16> shape{};  // x, y, u, v per corner
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Copy {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsedFrame = 0;
    };
    SDL_Texture* Fill(SDL_Texture* texture, const std::array<SDL_Vertex, 4>& corners, int w, int h);

    SDL_Renderer* renderer_;
    std::unordered_map<Key, Copy, KeyHash> copies_;
    std::size_t made_ = 0;
};

}  // namespace platform::sdl
