#pragma once
// RenderTexture: a texture the GPU draws or computes into, kept on the CPU here: four channels per
// pixel stored at the precision of its format (8-bit, 16- or 32-bit float, 32-bit integer), so
// what is written reads back as the GPU would hand it back. Compute kernels write single pixels
// when random write is on (ComputeShader); a readable copy is taken by making it the active render
// target and reading its pixels (ReadableTexture::ReadPixels).
//
//     RenderTexture target(1024, 32, 0, RenderTextureFormat::ARGBHalf);
//     target.enableRandomWrite = true;
//     target.Create();
//     target.Clear(Color(0, 0, 0, 0));
//
// Pixel (0, 0) is the lower-left corner, as everywhere in the platform. Main thread only.

#include <string>
#include <vector>

#include "platform/math/color.h"

namespace platform::render {

enum class RenderTextureFormat {
    ARGB32,     // 8 bits a channel, 0..1
    ARGBHalf,   // 16-bit floats
    ARGBFloat,  // 32-bit floats
    ARGBInt,    // 32-bit signed integers
    RHalf,      // one 16-bit float channel
    RFloat,     // one 32-bit float channel
    Depth,      // depth only: no colour
};

class RenderTexture {
public:
    RenderTexture(int width, int height, int depth, RenderTextureFormat format);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    std::string name;
    // Kernels may write single pixels (set before Create).
    bool enableRandomWrite = false;

    int width() const { return width_; }
    int height() const { return height_; }
    // Bits of the depth buffer (0: none).
    int depth() const { return depth_; }
    RenderTextureFormat format() const { return format_; }

    // Allocates the pixels (transparent black); false for a size of 0 or less. Again: true.
    bool Create();
    bool IsCreated() const { return created_; }
    // Frees the pixels; Create makes them again.
    void Release();

    // Every pixel (and the depth buffer) cleared to `color`. Does nothing before Create.
    void Clear(Color color);
    // A kernel's write: needs the texture created with random write (std::logic_error otherwise);
    // a pixel outside is ignored, as the GPU drops it.
    void WritePixel(int x, int y, Color color);
    // The pixel as stored (clamped to the edge; transparent black before Create).
    Color GetPixel(int x, int y) const;

    // The active render target (none by default), what ReadableTexture::ReadPixels reads.
    static RenderTexture* active();
    static void setActive(RenderTexture* target);

private:
    Color Store(Color c) const;

    int width_, height_, depth_;
    RenderTextureFormat format_;
    bool created_ = false;
    std::vector<Color> pixels_;
};

}  // namespace platform::render
