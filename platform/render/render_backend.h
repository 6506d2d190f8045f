#pragma once
// RenderBackend: what draws a frame's DrawList into pixels. The SDL backend (platform/sdl) draws
// on screen or offscreen; NullRenderBackend draws nothing and only counts, for headless runs.

#include <cstdint>

#include "platform/math/color32.h"
#include "platform/render/draw_list.h"
#include "platform/texture.h"

namespace platform::render {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Size of the drawing surface in pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Draws one whole frame: clears to `clear`, then the list in order.
    virtual void DrawFrame(const DrawList& list, Color32 clear) = 0;
    // The pixels of the last frame drawn (rows from the bottom).
    virtual Texture ReadFrame() = 0;
};

class NullRenderBackend final : public RenderBackend {
public:
    NullRenderBackend(int width, int height) : width_(width), height_(height) {}
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void DrawFrame(const DrawList& list, Color32 clear) override {
        ++frames_;
        lastQuads_ = list.QuadCount();
        lastShapes_ = list.ShapeCount();
        lastGlyphs_ = list.GlyphCount();
        clear_ = clear;
    }
    // A frame of the clear colour: nothing is rasterised.
    Texture ReadFrame() override { return Texture(width_, height_, clear_); }

    std::uint64_t Frames() const { return frames_; }
    std::size_t LastQuadCount() const { return lastQuads_; }
    std::size_t LastShapeCount() const { return lastShapes_; }
    std::size_t LastGlyphCount() const { return lastGlyphs_; }

private:
    int width_, height_;
    std::uint64_t frames_ = 0;
    std::size_t lastQuads_ = 0, lastShapes_ = 0, lastGlyphs_ = 0;
    Color32 clear_;
};

}  // namespace platform::render
