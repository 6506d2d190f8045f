/*
 * Pixel storage for a picture whose rows run from the bottom, with its conversion to and from PNG
 * and JPEG. Pixels sit in one row-major vector, so (x, y) is at y * width + x, and size and vector
 * change together. Pixel writes end in PixelsChanged, which may hold the version back, while size
 * changes, LoadImage and Apply call Touch directly. Encoding and decoding pass through an RGBA
 * byte image that runs from the top, so both directions flip the rows.
 */
#include "platform/texture.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>

#include "platform/sdl/png_codec.h"

namespace platform {
namespace {

// A block of zero size passes, even at the far corner: on a 4x4 texture (4, 4, 0, 0) is accepted,
// while (3, 0, 2, 1) throws because 3 + 2 > 4.
void CheckBlock(int texW, int texH, int x, int y, int w, int h) {
    if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > texW || y + h > texH) {
        throw std::out_of_range("texture block (" + std::to_string(x) + ", " + std::to_string(y) + ", " +
                                std::to_string(w) + ", " + std::to_string(h) + ") lies outside a " +
                                std::to_string(texW) + "x" + std::to_string(texH) + " texture");
    }
}

}  // namespace

// The counter starts at 1, so version 0 stays the mark of a texture that was never touched.
// Relaxed order is enough because just the uniqueness of the number matters; no other data is
// published through it.
void Texture::Touch() {
    static std::atomic<uint64_t> next{1};
    version_ = next.fetch_add(1, std::memory_order_relaxed);
}

Texture::Texture(int width, int height, Color32 fill) { Reinitialize(width, height, fill); }

void Texture::Reinitialize(int width, int height, Color32 fill) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.assign(static_cast<size_t>(width_) * height_, fill);
    Touch();
}

Color32 Texture::GetPixel(int x, int y) const {
    // Must come before the clamps: with a size of 0 the upper bound would be -1, below the lower
    // one, which std::clamp does not allow.
    if (Empty()) return {};
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Texture::SetPixel(int x, int y, Color32 color) {
    // Returns before PixelsChanged, so an ignored write causes no new upload.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = color;
    PixelsChanged();
}

std::vector<Color32> Texture::GetPixels(int x, int y, int w, int h) const {
    CheckBlock(width_, height_, x, y, w, h);
    std::vector<Color32> out;
    out.reserve(static_cast<size_t>(w) * h);
    for (int row = y; row < y + h; ++row) {
        auto begin = pixels_.begin() + static_cast<ptrdiff_t>(row) * width_ + x;
        out.insert(out.end(), begin, begin + w);
    }
    return out;
}

// Both checks run before the first copy, so a throw leaves pixels and version as they were. The
// version moves at most once for the whole block.
void Texture::SetPixels(int x, int y, int w, int h, std::span<const Color32> pixels) {
    CheckBlock(width_, height_, x, y, w, h);
    if (pixels.size() != static_cast<size_t>(w) * h) {
        throw std::invalid_argument("SetPixels needs " + std::to_string(w * h) + " pixels, got " +
                                    std::to_string(pixels.size()));
    }
    for (int row = 0; row < h; ++row) {
        std::copy_n(pixels.begin() + static_cast<ptrdiff_t>(row) * w, w,
                    pixels_.begin() + static_cast<ptrdiff_t>(y + row) * width_ + x);
    }
    PixelsChanged();
}

void Texture::Fill(Color32 color) {
    std::fill(pixels_.begin(), pixels_.end(), color);
    PixelsChanged();
}

void Texture::Apply() {
    // Saved before Touch, which overwrites version_. Touch is called directly because
    // PixelsChanged does nothing while uploads wait for Apply.
    replacedVersion_ = version_;
    ++applyCount_;
    Touch();
}

namespace {

sdl::RgbaImage ToRgba(int width, int height, const std::vector<Color32>& pixels) {
    // PNG rows run from the top; ours from the bottom.
    sdl::RgbaImage image{width, height, {}};
    image.rgba.resize(pixels.size() * 4);
    for (int y = 0; y < height; ++y) {
        // Flips the rows: with height 3, output row 0 reads row 2, the top one.
        const Color32* src = pixels.data() + static_cast<size_t>(height - 1 - y) * width;
        uint8_t* dst = image.rgba.data() + static_cast<size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x) {
            dst[x * 4 + 0] = src[x].r;
            dst[x * 4 + 1] = src[x].g;
            dst[x * 4 + 2] = src[x].b;
            dst[x * 4 + 3] = src[x].a;
        }
    }
    return image;
}

}  // namespace

std::vector<uint8_t> Texture::EncodeToPng() const {
    if (Empty()) return {};
    return sdl::EncodePng(ToRgba(width_, height_, pixels_));
}

std::vector<uint8_t> Texture::EncodeToJpeg(int quality) const {
    if (Empty()) return {};
    return sdl::EncodeJpeg(ToRgba(width_, height_, pixels_), quality);
}

bool Texture::LoadImage(std::span<const uint8_t> png) {
    std::optional<Texture> decoded = DecodePng(png);
    if (!decoded) return false;
    // Takes over size and pixels alone; name, upload mode and Apply counters stay those of this
    // texture, and Touch gives it a fresh version.
    width_ = decoded->width_;
    height_ = decoded->height_;
    pixels_ = std::move(decoded->pixels_);
    Touch();
    return true;
}

std::optional<Texture> Texture::DecodePng(std::span<const uint8_t> png) {
    return FromRgba(sdl::DecodePng(png));
}

std::optional<Texture> Texture::DecodePngOrJpeg(std::span<const uint8_t> bytes) {
    return FromRgba(sdl::DecodePngOrJpeg(bytes));
}

std::optional<Texture> Texture::FromRgba(const std::optional<sdl::RgbaImage>& image) {
    if (!image) return std::nullopt;
    Texture t(image->width, image->height);
    for (int y = 0; y < t.height_; ++y) {
        const uint8_t* src = image->rgba.data() + static_cast<size_t>(t.height_ - 1 - y) * t.width_ * 4;
        Color32* dst = t.pixels_.data() + static_cast<size_t>(y) * t.width_;
        for (int x = 0; x < t.width_; ++x)
            dst[x] = {src[x * 4], src[x * 4 + 1], src[x * 4 + 2], src[x * 4 + 3]};
    }
    return t;
}

}  // namespace platform
