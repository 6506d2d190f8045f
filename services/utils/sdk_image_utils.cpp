/*
 * Computes fitted picture sizes and resamples textures to them. ResizeTextureMaxSize fits the
 * source's size into the box and hands over to ResizeTexture, which may raise the sides to
 * multiples of 4 before sampling into a new texture. GetNewSize gives the fitted size alone,
 * without that raise.
 */
#include "services/utils/sdk_image_utils.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

namespace {

// Fitting rule: shrink into the box by the smaller ratio (single precision), rounding each side
// half to even; a box with a side of 0 or less, or a picture inside it, stays as it is.
SdkImageUtils::Size Fit(int w, int h, int maxWidth, int maxHeight) {
    if (maxWidth > 0 && maxHeight > 0 && (w > maxWidth || h > maxHeight)) {
        // The smaller ratio makes both sides fit: 300 x 200 into 128 x 128 compares about 0.427
        // with 0.64 and gives 128 x 85.
        const float scale = std::min(static_cast<float>(maxWidth) / static_cast<float>(w),
                                     static_cast<float>(maxHeight) / static_cast<float>(h));
        return {static_cast<int>(std::nearbyint(scale * static_cast<float>(w))),
                static_cast<int>(std::nearbyint(scale * static_cast<float>(h)))};
    }
    return {w, h};
}

platform::Color32 Lerp(platform::Color32 a, platform::Color32 b, float t) {
    const auto mix = [t](std::uint8_t x, std::uint8_t y) {
        // With t from 0 to 1 the result stays between the two channel values, so the narrowing
        // cast loses nothing: 10 and 20 at 0.25 give 12.5, rounded to 13.
        return static_cast<std::uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t));
    };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

}  // namespace

// For example 85 has remainder 1, so 85 - 1 + 4 gives 88.
int SdkImageUtils::GetDivisibleBy4(int size) { return size % 4 == 0 ? size : size - size % 4 + 4; }

SdkImageUtils::Size SdkImageUtils::GetNewSize(int sourceWidth, int sourceHeight, int width, int height, int maxWidth,
                                              int maxHeight) {
    return Fit(width > 0 ? width : sourceWidth, height > 0 ? height : sourceHeight, maxWidth, maxHeight);
}

std::shared_ptr<platform::Texture> SdkImageUtils::ResizeTextureMaxSize(std::shared_ptr<platform::Texture> source,
                                                                       int maxWidth, int maxHeight, bool isDivisibleBy4) {
    assert(source && "ResizeTextureMaxSize needs a picture");
    const Size size = Fit(source->Width(), source->Height(), maxWidth, maxHeight);
    return ResizeTexture(std::move(source), size.width, size.height, isDivisibleBy4);
}

std::shared_ptr<platform::Texture> SdkImageUtils::ResizeTexture(std::shared_ptr<platform::Texture> source, int width,
                                                                int height, bool isDivisibleBy4) {
    assert(source && "ResizeTexture needs a picture");
    if (isDivisibleBy4) {
        width = GetDivisibleBy4(width);
        height = GetDivisibleBy4(height);
    }
    // Compared after the raise to multiples of 4, so a request for 126 x 126 returns a 128 x 128
    // source itself. The caller then shares that object, and changing the result changes the
    // source.
    if (width == source->Width() && height == source->Height()) return source;
    auto result = std::make_shared<platform::Texture>(width, height);
    if (source->Empty() || result->Empty()) return result;
    // Bilinear sampling at each target pixel's centre, clamped at the edges (as a GPU's linear
    // filter draws a scaled quad).
    const float sx = static_cast<float>(source->Width()) / static_cast<float>(width);
    const float sy = static_cast<float>(source->Height()) / static_cast<float>(height);
    // Widened before the multiplication, so the pixel count is not computed in int.
    std::vector<platform::Color32> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        // Halving gives row 0 the position 0.5 * 2 - 0.5 = 0.5, midway between source rows 0 and
        // 1. Doubling gives -0.25, which is raised to 0 so that y0 and the weight ty are never
        // negative.
        const float v = std::max(0.0f, (static_cast<float>(y) + 0.5f) * sy - 0.5f);
        const int y0 = static_cast<int>(v);
        const float ty = v - static_cast<float>(y0);
        for (int x = 0; x < width; ++x) {
            const float u = std::max(0.0f, (static_cast<float>(x) + 0.5f) * sx - 0.5f);
            const int x0 = static_cast<int>(u);
            const float tx = u - static_cast<float>(x0);
            // Row y0 + 1 and column x0 + 1 can lie one past the last pixel, so this relies on
            // GetPixel clamping its coordinates.
            const auto top = Lerp(source->GetPixel(x0, y0 + 1), source->GetPixel(x0 + 1, y0 + 1), tx);
            const auto bottom = Lerp(source->GetPixel(x0, y0), source->GetPixel(x0 + 1, y0), tx);
            pixels[static_cast<std::size_t>(y) * width + x] = Lerp(bottom, top, ty);
        }
    }
    result->SetPixels(0, 0, width, height, pixels);
    return result;
}
