#pragma once
// SdlRenderBackend: draws DrawLists with an SDL renderer (the software renderer, on a window or
// on an offscreen surface) into a viewport of the render target.
//
// Textures are uploaded once per texture version and dropped when not drawn for a while; glyphs
// are rasterised white into atlas textures and tinted per vertex; placeholder panels use one
// rounded white shape drawn nine-sliced. Screen y runs up in the DrawList and down in SDL; this
// is the one place that flips it.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/render_backend.h"
#include "platform/sdl/sdl_font.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::sdl {

class SdlRenderBackend final : public render::RenderBackend {
public:
    // Draws with `renderer` (not owned) into the `width` x `height` viewport at (x, y) of its target
    // (SDL coordinates, y down). `font` may be null: text is then not drawn.
    SdlRenderBackend(SDL_Renderer* renderer, int width, int height, std::shared_ptr<SdlFont> font);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    // Moves and resizes the viewport (the window's letterboxed area).
    void SetViewport(int x, int y, int width, int height);

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void DrawFrame(const render::DrawList& list, Color32 clear) override;
    Texture ReadFrame() override;

private:
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsedFrame = 0;
    };
    struct Glyph {
        SDL_Texture* atlas = nullptr;  // null: nothing to draw (space, missing glyph)
        int x = 0, y = 0, w = 0, h = 0;
    };
    struct Atlas {
        SDL_Texture* texture = nullptr;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
    };

    SDL_Texture* TextureFor(const render::DrawSource& source);
    SDL_Texture* Upload(const Texture& texture);
    SDL_Texture* PanelTexture();
    const Glyph& GlyphFor(const render::GlyphQuad& glyph);
    void DrawQuads(const render::QuadBatch& batch);
    void DrawGlyphs(const render::GlyphBatch& batch);
    void SetClip(const render::ClipChange& clip);
    void DropUnused();

    SDL_Renderer* renderer_;
    int x_ = 0, y_ = 0, width_, height_;
    std::shared_ptr<SdlFont> font_;
    std::unordered_map<std::uint64_t, Uploaded> textures_;  // by texture version
    SDL_Texture* panel_ = nullptr;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::vector<Atlas> atlases_;
    std::uint64_t frame_ = 0;
};

}  // namespace platform::sdl
