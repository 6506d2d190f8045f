/*
 * Keeps the render target's pixels in memory that exists only between Create and Release. Clear
 * and WritePixel both pass colours through Store, so the pixels always hold values the format can
 * represent and GetPixel returns them as they are. One process-wide pointer names the active
 * target without owning it.
 */
#include "platform/render/render_texture.h"

#include <algorithm>
#include <stdexcept>

#include "platform/render/internal/channel_store.h"

namespace platform::render {
namespace {

using internal::StoreByte;
using internal::StoreHalf;
using internal::StoreInt;

RenderTexture*& Active() {
    static RenderTexture* target = nullptr;
    return target;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : width_(width), height_(height), depth_(depth), format_(format) {}

RenderTexture::~RenderTexture() {
    // Keeps the active pointer from dangling when the target is destroyed while active.
    if (Active() == this) Active() = nullptr;
}

bool RenderTexture::Create() {
    // A repeated call keeps the existing pixels; it doesn't clear them.
    if (created_) return true;
    if (width_ <= 0 || height_ <= 0) return false;
    pixels_.assign(static_cast<std::size_t>(width_) * height_, Color(0, 0, 0, 0));
    created_ = true;
    return true;
}

// The texture stays the active target if it was; until the next Create, reads from it give
// transparent black.
void RenderTexture::Release() {
    pixels_.clear();
    pixels_.shrink_to_fit();
    created_ = false;
}

// Channels the format lacks become 0, alpha included, so a single-channel format reads back with
// alpha 0. The integer format drops the fraction towards zero: 2.7 gives 2 and -2.7 gives -2.
Color RenderTexture::Store(Color c) const {
    switch (format_) {
        case RenderTextureFormat::ARGB32: return {StoreByte(c.r), StoreByte(c.g), StoreByte(c.b), StoreByte(c.a)};
        case RenderTextureFormat::ARGBHalf: return {StoreHalf(c.r), StoreHalf(c.g), StoreHalf(c.b), StoreHalf(c.a)};
        case RenderTextureFormat::ARGBFloat: return c;
        case RenderTextureFormat::ARGBInt: return {StoreInt(c.r), StoreInt(c.g), StoreInt(c.b), StoreInt(c.a)};
        case RenderTextureFormat::RHalf: return {StoreHalf(c.r), 0, 0, 0};
        case RenderTextureFormat::RFloat: return {c.r, 0, 0, 0};
        case RenderTextureFormat::Depth: return {0, 0, 0, 0};
    }
    return c;
}

void RenderTexture::Clear(Color color) {
    if (created_) std::fill(pixels_.begin(), pixels_.end(), Store(color));
}

void RenderTexture::WritePixel(int x, int y, Color color) {
    // Tested before the bounds, so a write outside the texture also throws when the texture can't
    // take writes.
    if (!created_ || !enableRandomWrite)
        throw std::logic_error("RenderTexture '" + name + "' takes kernel writes only when created with random write");
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = Store(color);
}

Color RenderTexture::GetPixel(int x, int y) const {
    // Without pixels there is nothing to index, and a size of 0 or less would give the clamps an
    // upper bound below 0.
    if (!created_) return {0, 0, 0, 0};
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

RenderTexture* RenderTexture::active() { return Active(); }
void RenderTexture::setActive(RenderTexture* target) { Active() = target; }

}  // namespace platform::render
