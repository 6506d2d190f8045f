/*
 * Holds one full-size level of pixels, row by row from y = 0, already rounded to the texture's
 * format. ReadPixels copies from the active RenderTexture through SetPixel, so copied and directly
 * written pixels get the same rounding and bounds check.
 */
#include "platform/render/readable_texture.h"

#include <algorithm>
#include <cmath>

#include "platform/render/internal/channel_store.h"
#include "platform/render/render_texture.h"

namespace platform::render {

ReadableTexture::ReadableTexture(int width, int height, TextureFormat format, bool mipChain)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), format_(format) {
    pixels_.assign(static_cast<std::size_t>(width_) * height_, Color(0, 0, 0, 0));
    if (mipChain) {
        // Only the count is kept; no smaller levels are stored. For 8 x 2 the side goes 8, 4, 2,
        // which adds three to the initial 1 and gives 4.
        for (int side = std::max(width_, height_); side > 1; side /= 2) ++mipmapCount_;
    }
}

void ReadableTexture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    switch (format_) {
        case TextureFormat::ARGB32:
        case TextureFormat::RGBA32:
            // Rounds to the nearest of 255 steps: 0.5 becomes 128/255, about 0.502.
            c = {internal::StoreByte(c.r), internal::StoreByte(c.g), internal::StoreByte(c.b), internal::StoreByte(c.a)};
            break;
        case TextureFormat::RGBAHalf:
            c = {internal::StoreHalf(c.r), internal::StoreHalf(c.g), internal::StoreHalf(c.b), internal::StoreHalf(c.a)};
            break;
        case TextureFormat::RGBAFloat:
            break;
    }
    pixels_[static_cast<std::size_t>(y) * width_ + x] = c;
}

Color ReadableTexture::GetPixel(int x, int y) const {
    // Must come before the clamps, whose upper bound would be -1 for a zero size, below the lower
    // bound.
    if (pixels_.empty()) return {0, 0, 0, 0};
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void ReadableTexture::ReadPixels(Rect source, int destX, int destY) {
    const RenderTexture* target = RenderTexture::active();
    if (!target) return;
    // Position and size are floored separately, so x = 0.6 with width 2.6 reads columns 0 and 1.
    const int x0 = static_cast<int>(std::floor(source.x)), y0 = static_cast<int>(std::floor(source.y));
    const int w = static_cast<int>(std::floor(source.width)), h = static_cast<int>(std::floor(source.height));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int sx = x0 + x, sy = y0 + y;
            // GetPixel clamps to the edge, so without this test a rectangle reaching past the
            // target would smear its border pixels into the copy.
            if (sx < 0 || sy < 0 || sx >= target->width() || sy >= target->height()) continue;
            SetPixel(destX + x, destY + y, target->GetPixel(sx, sy));
        }
    }
}

}  // namespace platform::render
