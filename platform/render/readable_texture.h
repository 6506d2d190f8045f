#pragma once
// ReadableTexture: a CPU-readable texture of floats in a chosen format (8 bits a channel, 16- or
// 32-bit floats), what tools read a RenderTexture back into: make the render texture active and
// call ReadPixels.
//
//     ReadableTexture copy(target.width(), target.height(), TextureFormat::RGBAHalf, false);
//     RenderTexture::setActive(&target);
//     copy.ReadPixels(Rect(0, 0, target.width(), target.height()), 0, 0);
//     RenderTexture::setActive(nullptr);
//     Color p = copy.GetPixel(3, 16);

#include <vector>

#include "platform/math/color.h"
#include "platform/math/rect.h"

namespace platform::render {

enum class TextureFormat {
    ARGB32,     // 8 bits a channel
    RGBA32,     // 8 bits a channel
    RGBAHalf,   // 16-bit floats
    RGBAFloat,  // 32-bit floats
};

class ReadableTexture {
public:
    // A width x height texture of transparent black; negative sizes count as 0.
    ReadableTexture(int width, int height, TextureFormat format, bool mipChain);

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    // 1 without a mip chain, else the levels down to 1 x 1.
    int mipmapCount() const { return mipmapCount_; }

    // Copies the `source` rectangle (whole pixels) of the active render target to (destX, destY)
    // here, at this texture's precision. Nothing without an active target; pixels outside either
    // texture are skipped.
    void ReadPixels(Rect source, int destX, int destY);
    // The pixel (clamped to the edge; transparent black for an empty texture).
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

private:
    int width_, height_;
    TextureFormat format_;
    int mipmapCount_ = 1;
    std::vector<Color> pixels_;
};

}  // namespace platform::render
