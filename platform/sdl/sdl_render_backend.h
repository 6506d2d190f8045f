#pragma once
// SdlRenderBackend: draws DrawLists with an SDL renderer (the software renderer, on a window or
// on an offscreen surface) into a viewport of the render target.
//
// The software renderer is quick at plain blits and slow at scaled or tinted ones, so the backend
// feeds it plain blits where it can: textures are uploaded once per texture version, and again at
// each size they are drawn at (a few per texture, the rest drawn scaled); glyphs are rasterised
// once per size, style and colour into atlases and drawn pixel-aligned. Rotated quads go through
// triangle geometry, except that the software renderer blits a copy of a skewed textured quad
// filled once, as long as the quad stays where it is (SdlWarpCache). Flat shapes (rounded boxes, gradients, shadows) are rasterised once per look
// and size and blitted (SdlShapeCache). Leading commands unchanged since an earlier frame are put
// back from a copy of the target instead of drawn again, and a frame that changed only in places is the last frame put back with those places drawn anew (SdlFrameCache). Cached copies not drawn for a while are dropped. Screen y runs up in the
// DrawList and down in SDL; this is the one place that flips it.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <SDL_rect.h>

#include "platform/render/render_backend.h"
#include "platform/sdl/sdl_font.h"
#include "platform/sdl/sdl_frame_cache.h"
#include "platform/sdl/sdl_shape_cache.h"
#include "platform/sdl/sdl_warp_cache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace platform::sdl {

class SdlRenderBackend final : public render::RenderBackend {
public:
    // Draws with `renderer` (not owned) into the `width` x `height` viewport at (x, y) of its target
    // (SDL coordinates, y down). `font` may be null: text is then not drawn. `target`, when given,
    // is the surface the (software) renderer draws on: one-colour triangles are then filled into
    // it directly (FillTriangle), with the pixels SDL's fill gives, at a fraction of its cost.
    SdlRenderBackend(SDL_Renderer* renderer, int width, int height, std::shared_ptr<SdlFont> font,
                     SDL_Surface* target = nullptr);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    // Moves and resizes the viewport (the window's letterboxed area).
    void SetViewport(int x, int y, int width, int height);

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void DrawFrame(const render::DrawList& list, Color32 clear) override;
    Texture ReadFrame() override;
    // `list` drawn whole by a new backend of this one's size and font on a software-rendered
    // surface of its own, nothing kept from earlier frames (but every scaled copy made): what
    // this backend's frame of `list` must look like, however much of it was put back.
    Texture DrawAfresh(const render::DrawList& list, Color32 clear) const;
    // Uploaded textures held now (not counting scaled copies, glyph atlases and the panel).
    std::size_t UploadedTextureCount() const { return textures_.size(); }
    // Copies of skewed quads held now (those drawn in the last frame).
    std::size_t WarpedCopyCount() const { return warps_.Size(); }
    std::size_t WarpedCopiesMade() const { return warps_.Made(); }
    // Commands of the last frame put back from a copy of an earlier frame instead of drawn
    // (SdlFrameCache).
    std::size_t ReusedCommandCount() const { return frames_.Reused(); }
    // Pixels of the last frame drawn anew over the last frame put back (-1: it was drawn whole).
    long RepairedPixelCount() const { return frames_.RepairedPixels(); }

private:
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        SDL_Surface* pixels = nullptr;  // the same pixels on the CPU, to scale from
        std::uint64_t lastUsedFrame = 0;
        int scaledCopies = 0;
        bool opaque = false;  // no transparent pixel: drawn unblended unless faded
    };
    struct Scaled {
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        std::uint64_t sourceKey = 0;
        std::uint64_t lastUsedFrame = 0;
    };
    struct Glyph {
        SDL_Texture* atlas = nullptr;    // null: nothing to draw (space, missing glyph)
        int x = 0, y = 0, w = 0, h = 0;  // the inked part in the atlas
        int dx = 0, dy = 0;              // its offset in the glyph's cell (from the cell's top-left)
        int cellW = 1, cellH = 1;        // the cell: the glyph's advance by the line's height
    };
    struct Atlas {
        SDL_Texture* texture = nullptr;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
    };

    Uploaded* SourceFor(const render::DrawSource& source, std::uint64_t& key);
    Uploaded* Upload(const Texture& texture);
    // Destroys an uploaded texture and its scaled copies.
    void DropUpload(std::unordered_map<std::uint64_t, Uploaded>::iterator it);
    Uploaded* Panel();
    // The source part drawn at w x h without scaling: a cached scaled copy, or null when the
    // source has too many copies already (then it is drawn scaled).
    const Scaled* ScaledCopy(Uploaded& source, std::uint64_t sourceKey, const SDL_Rect& part, int w, int h);
    const Glyph& GlyphFor(const render::GlyphQuad& glyph);
    void DrawQuads(const render::QuadBatch& batch);
    void DrawGlyphs(const render::GlyphBatch& batch);
    // How a batch's upright pictures would be drawn now.
    enum class Copies {
        Ready,      // each from its scaled copy, or unscaled
        Due,        // one lacks a scaled copy that could be made now (drawn, it would look different)
        Stretched,  // one is drawn stretched (its picture has no copies left)
    };
    // Marks what the batch draws from as used in this frame, drawing nothing.
    Copies TouchQuads(const render::QuadBatch& batch);
    // Where a glyph's inked part goes: an upright blit to `dst`, or the quad `corners` (screen
    // pixels, y up: bottom-left, top-left, top-right, bottom-right) with atlas uvs `uv`.
    struct GlyphPlace {
        bool upright = true;
        SDL_Rect dst{0, 0, 0, 0};
        Vector2 corners[4];
        SDL_FPoint uv[4];
    };
    GlyphPlace PlaceGlyph(const render::GlyphQuad& g, const Glyph& glyph) const;
    // The pixels (viewport coordinates, y down) the command may touch; not clipped.
    SDL_Rect Bounds(const render::DrawCommand& command);
    // The clip rectangle of a clip change (viewport coordinates); inactive: the whole viewport.
    SDL_Rect ClipRect(const render::ClipChange& clip) const;
    // Whether `source` may get another scaled copy, w x h, in this frame.
    bool CanCopy(const Uploaded& source, std::uint64_t sourceKey, int w, int h) const;
    // Sets the clip for what follows (within the damaged area when the frame is repaired).
    void SetClip(const render::ClipChange& clip);
    // Notes the clip just set on the renderer (viewport coordinates; null: none) in clipInTarget_.
    void NoteClip(const SDL_Rect* clip);
    void DropUnused();

    SDL_Renderer* renderer_;
    SDL_Surface* target_;  // null: every triangle goes through SDL
    SDL_Rect clipInTarget_{0, 0, 0, 0};  // the clip in force, in target pixels (the viewport at most)
    int x_ = 0, y_ = 0, width_, height_;
    std::shared_ptr<SdlFont> font_;
    std::unordered_map<std::uint64_t, Uploaded> textures_;  // by texture version
    Uploaded panel_;
    std::unordered_map<std::uint64_t, Scaled> scaled_;  // by source, part and size
    int scaledThisFrame_ = 0;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::vector<Atlas> atlases_;
    SdlShapeCache shapes_{renderer_};
    SdlWarpCache warps_{renderer_};
    bool warping_ = false;  // warps_ is used for this frame
    bool capped_ = false;   // a scaled copy was put off to a later frame
    SdlFrameCache frames_{renderer_};
    std::vector<SDL_Rect> bounds_;  // this frame's, per command, clipped
    bool repairing_ = false;        // only frames_.Damaged() is drawn in this frame
    SDL_Rect damaged_{0, 0, 0, 0};
    std::uint64_t frame_ = 0;
};

}  // namespace platform::sdl
