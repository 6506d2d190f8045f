/*
 * Draws a render::DrawList through an SDL_Renderer, redrawing as little as it can. DrawFrame works
 * out the pixels each command may touch, asks frames_ how much of an earlier frame can stand, then
 * draws the rest command by command under the clip in force. Pictures, their scaled copies and
 * coloured glyphs are made on first use and cached, stamped with frame_ where they can age out.
 * Positions arrive y up and are flipped against height_ for SDL. SDL's blend mode, modulation and
 * clip persist between calls, so the methods share and restore them with care.
 */
#include "platform/sdl/sdl_render_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <variant>

#include "platform/sdl/sdl_triangle_fill.h"

namespace platform::sdl {
namespace {

constexpr int kAtlasSize = 1024;
constexpr int kPanelSize = 64;
// DropUnused looks at every 60th frame and wants more than this many frames of disuse, so an entry
// goes 121 to 180 frames after its last use. One last drawn in frame 60 survives the look at 180
// (120 is not more than 120) and goes at 240.
constexpr std::uint64_t kKeepUnusedFrames = 120;
constexpr int kMaxScaledCopiesPerSource = 8;
// Making a copy means a stretch in memory and a new texture, so one frame's share is bounded;
// pictures past it are drawn stretched by SDL for now and set capped_.
constexpr int kMaxScaledCopiesPerFrame = 64;
// Stands in for a texture version where the panel is the source. The panel lives in panel_ and not
// in textures_, so code that finds a source by key has to treat this value separately.
constexpr std::uint64_t kPanelKey = ~0ull;
constexpr Color32 kWhite{255, 255, 255, 255};

SDL_Color ToSdl(Color32 c) { return {c.r, c.g, c.b, c.a}; }

bool SameColor(const render::Quad& q) {
    return q[0].color == q[1].color && q[0].color == q[2].color && q[0].color == q[3].color;
}

// An upright rectangle with upright uvs (the common case, drawn as a blit).
bool Upright(const render::Quad& q) {
    // The corner order used throughout: lower left, upper left, upper right, lower right. The
    // strict position tests also turn away flat and mirrored quads, which then take the triangle
    // path.
    const auto &bl = q[0], &tl = q[1], &tr = q[2], &br = q[3];
    return bl.position.x == tl.position.x && tr.position.x == br.position.x &&
           bl.position.y == br.position.y && tl.position.y == tr.position.y &&
           bl.position.x < tr.position.x && bl.position.y < tl.position.y && bl.uv.x == tl.uv.x &&
           tr.uv.x == br.uv.x && bl.uv.y == br.uv.y && tl.uv.y == tr.uv.y && bl.uv.x <= tr.uv.x &&
           bl.uv.y <= tl.uv.y && SameColor(q);
}

bool Upright(const std::array<Vector2, 4>& c) {
    return c[0].x == c[1].x && c[2].x == c[3].x && c[0].y == c[3].y && c[1].y == c[2].y && c[0].x < c[2].x &&
           c[0].y < c[1].y;
}

// Pixel rectangle (SDL, y down) of a screen rectangle given by its lower-left and upper-right.
SDL_Rect PixelRect(Vector2 lowerLeft, Vector2 upperRight, int height) {
    // Edges are rounded, not the size, so rectangles that share an edge still meet without a gap
    // or overlap. With height 100, x from 10.4 to 20.6 gives x 10 and width 11, and a neighbour
    // starting at 20.6 starts at 21; y from 10.4 to 20.6 gives top 79 and bottom 90.
    int x0 = static_cast<int>(std::lround(lowerLeft.x)), x1 = static_cast<int>(std::lround(upperRight.x));
    int top = height - static_cast<int>(std::lround(upperRight.y));
    int bottom = height - static_cast<int>(std::lround(lowerLeft.y));
    return {x0, top, x1 - x0, bottom - top};
}

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}

// The part and the target size both go into the key, so one picture may have a copy for each crop
// and size. The source cannot be read back out of the hash, which is why a Scaled stores its
// sourceKey as well.
std::uint64_t ScaledKey(std::uint64_t sourceKey, const SDL_Rect& part, int w, int h) {
    std::uint64_t key = sourceKey;
    for (int v : {part.x, part.y, part.w, part.h, w, h}) key = Mix(key, static_cast<std::uint64_t>(v));
    return key;
}

// The source part and the target pixels of an upright quad of a tw x th source; false when
// either is empty.
bool UprightParts(const render::Quad& q, int tw, int th, int height, SDL_Rect& src, SDL_Rect& dst) {
    // The uvs run upwards while the surface rows run downwards, so the top row comes from the
    // upper uv: for a 64 high source with uv y from 0.25 to 0.75, the part starts at row (1 -
    // 0.75) * 64 = 16 and is 32 rows high.
    dst = PixelRect(q[0].position, q[2].position, height);
    src = {static_cast<int>(std::lround(q[0].uv.x * tw)), static_cast<int>(std::lround((1 - q[1].uv.y) * th)),
           static_cast<int>(std::lround((q[2].uv.x - q[0].uv.x) * tw)),
           static_cast<int>(std::lround((q[1].uv.y - q[0].uv.y) * th))};
    return dst.w > 0 && dst.h > 0 && src.w > 0 && src.h > 0;
}

// SDL clears the new surface, so it starts fully transparent; the glyph atlas relies on that. The
// caller owns the surface and must check for null. The pixel format matches the Uint32 rows
// written by Upload, Panel and GlyphFor.
SDL_Surface* NewSurface(int w, int h) {
    return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
}

// Blending only where something shows through: an opaque picture drawn unfaded is copied.
void Blend(SDL_Texture* t, bool opaque, Color32 c) {
    // The mode stays on the texture after the draw, and the same picture may be drawn faded next
    // time, so this has to be called before each draw that depends on it.
    SDL_BlendMode want = opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, now;
    SDL_GetTextureBlendMode(t, &now);
    if (now != want) SDL_SetTextureBlendMode(t, want);
}

// Sets the texture's colour and alpha modulation only when they change (each set costs a lookup).
void Modulate(SDL_Texture* t, Color32 c) {
    Uint8 r, g, b, a;
    SDL_GetTextureColorMod(t, &r, &g, &b);
    if (r != c.r || g != c.g || b != c.b) SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_GetTextureAlphaMod(t, &a);
    if (a != c.a) SDL_SetTextureAlphaMod(t, c.a);
}

}  // namespace

// The renderer is borrowed, not owned. A target that FillTriangle cannot write to is stored as
// null, which sends those quads through SDL_RenderGeometry instead. Sizes are held to at least 1
// so that no surface or viewport is empty.
SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, int width, int height,
                                   std::shared_ptr<SdlFont> font, SDL_Surface* target)
    : renderer_(renderer), target_(CanFillTriangles(target) ? target : nullptr), width_(std::max(width, 1)), height_(std::max(height, 1)), font_(std::move(font)) {}

// The textures belong to the renderer, so the backend has to be destroyed before the renderer is;
// DrawAfresh closes a scope early for this reason.
SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [key, t] : textures_) {
        SDL_DestroyTexture(t.texture);
        SDL_FreeSurface(t.pixels);
    }
    for (auto& [key, s] : scaled_) SDL_DestroyTexture(s.texture);
    for (Atlas& a : atlases_) SDL_DestroyTexture(a.texture);
    if (panel_.texture) SDL_DestroyTexture(panel_.texture);
    if (panel_.pixels) SDL_FreeSurface(panel_.pixels);
}

// Takes effect at the next DrawFrame, which hands the new place to frames_ and sets the renderer's
// viewport when it draws.
void SdlRenderBackend::SetViewport(int x, int y, int width, int height) {
    x_ = x;
    y_ = y;
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

// Finds a picture by its Version alone, so changed pixels show up only under a new version. The
// pointer returned stays good until that entry is dropped, since an unordered_map does not move
// its elements when it grows. Null means SDL could not make the surface or texture; nothing is
// cached then, and the next use tries again.
SdlRenderBackend::Uploaded* SdlRenderBackend::Upload(const Texture& texture) {
    auto it = textures_.find(texture.Version());
    if (it != textures_.end()) {
        it->second.lastUsedFrame = frame_;
        return &it->second;
    }
    SDL_Surface* pixels = NewSurface(texture.Width(), texture.Height());
    if (!pixels) return nullptr;
    // Learned once here, because a picture with no see-through pixel can later be copied without
    // blending.
    bool opaque =
        std::all_of(texture.Pixels().begin(), texture.Pixels().end(), [](Color32 c) { return c.a == 255; });
    // ARGB, the top row first: the layout the software renderer blits fastest.
    for (int y = 0; y < texture.Height(); ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch);
        // Texture rows run from the bottom up, so the source is read in reverse: in a picture 4
        // high, surface row 0 comes from texture row 3. The surface steps by its pitch in bytes,
        // which may be more than four times the width.
        const Color32* src =
            texture.Pixels().data() + static_cast<std::size_t>(texture.Height() - 1 - y) * texture.Width();
        for (int x = 0; x < texture.Width(); ++x) {
            row[x] = static_cast<Uint32>(src[x].a) << 24 | static_cast<Uint32>(src[x].r) << 16 |
                     static_cast<Uint32>(src[x].g) << 8 | src[x].b;
        }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, pixels);
    if (!t) {
        SDL_FreeSurface(pixels);
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // A picture painted and applied again replaces its old copy at once, rather than leaving one
    // copy per applied frame until they age out.
    if (texture.ReplacedVersion() != 0) {
        // Done after the new texture exists, so a failed upload above leaves the old copy in
        // place.
        if (auto old = textures_.find(texture.ReplacedVersion()); old != textures_.end()) DropUpload(old);
    }
    // The surface is kept beside the texture because ScaledCopy stretches from it; whoever erases
    // the entry must release both.
    return &(textures_[texture.Version()] = {t, pixels, frame_, 0, opaque});
}

// Leaves the iterator invalid, so a caller that is walking textures_ must step on first. The
// scaled copies have to go too, or they would outlive the upload whose scaledCopies counts them.
void SdlRenderBackend::DropUpload(std::unordered_map<std::uint64_t, Uploaded>::iterator it) {
    // Its scaled copies go with it.
    for (auto s = scaled_.begin(); s != scaled_.end();) {
        if (s->second.sourceKey == it->first) {
            SDL_DestroyTexture(s->second.texture);
            s = scaled_.erase(s);
        } else {
            ++s;
        }
    }
    SDL_DestroyTexture(it->second.texture);
    SDL_FreeSurface(it->second.pixels);
    textures_.erase(it);
}

// Built on first use and then kept until the backend is destroyed; DropUnused ages its scaled
// copies but not the panel itself.
SdlRenderBackend::Uploaded* SdlRenderBackend::Panel() {
    if (panel_.texture) return &panel_;
    // A white rounded square, its corner radius a quarter of its side (the nine-slice border),
    // with a soft edge and a slightly darker rim so panels read as panels.
    SDL_Surface* pixels = NewSurface(kPanelSize, kPanelSize);
    if (!pixels) return nullptr;
    const float r = kPanelSize * render::kPanelCornerUv;
    for (int y = 0; y < kPanelSize; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch);
        for (int x = 0; x < kPanelSize; ++x) {
            float fx = x + 0.5f, fy = y + 0.5f;
            // The nearest point of the inner square, which is the panel less r on each side. Along
            // a straight side this gives a distance of r - 0.5 at the outermost pixel and so full
            // cover. With r at 16, the corner pixel is about 21.9 away, and 16 - 21.9 + 0.5 clamps
            // to 0, fully transparent.
            float cx = std::clamp(fx, r, kPanelSize - r), cy = std::clamp(fy, r, kPanelSize - r);
            float d = std::hypot(fx - cx, fy - cy);  // distance past the inner square's corner
            float inside = std::clamp(r - d + 0.5f, 0.f, 1.f);
            float edge = std::min({fx, fy, kPanelSize - fx, kPanelSize - fy});
            // The rim follows both the straight sides and the round corners by taking the nearer
            // of the two. Pixel centres lie at halves, so on a straight side 0.5 and 1.5 are
            // shaded and 2.5 is not: a rim two pixels wide.
            Uint32 shade = std::min(edge, r - d) < 2.5f ? 200 : 255;
            Uint32 alpha = static_cast<Uint32>(std::lround(inside * 255));
            row[x] = alpha << 24 | shade << 16 | shade << 8 | shade;
        }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, pixels);
    if (!t) {
        SDL_FreeSurface(pixels);
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    panel_ = {t, pixels, frame_, 0};
    return &panel_;
}

// Null has two meanings: a solid source, which needs no texture, or a picture that is absent,
// empty or could not be uploaded. DrawQuads tells them apart by the kind. The key is meaningful
// only when the result is not null.
SdlRenderBackend::Uploaded* SdlRenderBackend::SourceFor(const render::DrawSource& source,
                                                        std::uint64_t& key) {
    switch (source.kind) {
        case render::DrawSource::Kind::Solid:
            return nullptr;
        case render::DrawSource::Kind::Panel:
            key = kPanelKey;
            return Panel();
        case render::DrawSource::Kind::Texture:
            if (!source.texture || source.texture->Empty()) return nullptr;
            key = source.texture->Version();
            return Upload(*source.texture);
    }
    return nullptr;
}

// Shared by ScaledCopy and TouchQuads so that the forecast and the drawing agree on whether a copy
// may be made. The panel's limit comes to 8 * 16 = 128 copies.
bool SdlRenderBackend::CanCopy(const Uploaded& source, std::uint64_t sourceKey, int w, int h) const {
    // The panel serves every placeholder, at many sizes.
    const int cap = sourceKey == kPanelKey ? kMaxScaledCopiesPerSource * 16 : kMaxScaledCopiesPerSource;
    return source.scaledCopies < cap && scaledThisFrame_ < kMaxScaledCopiesPerFrame && w <= 2048 && h <= 2048;
}

// Returns the part stretched to exactly w x h, from the cache or made now. Null is an ordinary
// answer: the caller then lets SDL stretch the source itself. The lookup comes before the limits,
// so a copy that exists is used even when the frame's share is spent.
const SdlRenderBackend::Scaled* SdlRenderBackend::ScaledCopy(Uploaded& source, std::uint64_t sourceKey,
                                                             const SDL_Rect& part, int w, int h) {
    const std::uint64_t key = ScaledKey(sourceKey, part, w, h);
    if (auto it = scaled_.find(key); it != scaled_.end()) {
        it->second.lastUsedFrame = frame_;
        return &it->second;
    }
    // Only the frame's share sets this flag. The limits on size and on copies per source do not,
    // since drawing the same list again would not lift them.
    if (scaledThisFrame_ >= kMaxScaledCopiesPerFrame) capped_ = true;  // copied in a later frame
    if (!CanCopy(source, sourceKey, w, h)) return nullptr;
    SDL_Surface* out = NewSurface(w, h);
    if (!out) return nullptr;
    SDL_Rect from = part;
    SDL_SetSurfaceBlendMode(source.pixels, SDL_BLENDMODE_NONE);
    bool ok = SDL_SoftStretchLinear(source.pixels, &from, out, nullptr) == 0;
    SDL_Texture* t = ok ? SDL_CreateTextureFromSurface(renderer_, out) : nullptr;
    SDL_FreeSurface(out);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    Scaled& copy = scaled_[key] = {t, source.opaque, sourceKey, frame_};
    // Both counts rise only once the copy exists, so a failed stretch or texture uses up no share.
    // DropUnused takes the source's count down again.
    ++source.scaledCopies;
    ++scaledThisFrame_;
    return &copy;
}

// Renders a glyph the first time its codepoint, colour, size and style are met, packs its ink into
// an atlas, and remembers the outcome. A blank or failed glyph is remembered too, without an
// atlas, so it is not rendered again on each use.
const SdlRenderBackend::Glyph& SdlRenderBackend::GlyphFor(const render::GlyphQuad& g) {
    // The upper limit keeps the size within the nine bits it has in the key below.
    int size = std::clamp(static_cast<int>(std::lround(g.pixelSize)), 1, 511);
    std::uint64_t rgb =
        static_cast<std::uint64_t>(g.color.r) << 16 | static_cast<std::uint64_t>(g.color.g) << 8 | g.color.b;
    // Bit layout: style in bits 0 and 1, size in 2 to 10, colour in 11 to 34, codepoint from 35
    // up. Size 16 therefore adds 16 << 2 = 64. Alpha is left out on purpose: a fading text keeps
    // its one atlas entry, and DrawGlyphs applies the alpha.
    std::uint64_t key = static_cast<std::uint64_t>(g.codepoint) << 35 | rgb << 11 |
                        static_cast<std::uint64_t>(size) << 2 | static_cast<std::uint64_t>(g.style);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    Glyph glyph;
    SDL_Surface* s = font_ ? font_->RenderGlyph(g.codepoint, size, g.style) : nullptr;
    const bool ownColors = font_ && font_->IsColorGlyph(g.codepoint);  // an emoji keeps its colours
    // Only the inked part of the cell is kept: blits then touch no empty pixels.
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    if (s && s->w <= kAtlasSize && s->h <= kAtlasSize) {
        x0 = s->w;
        y0 = s->h;
        for (int y = 0; y < s->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x) {
                if ((row[x] >> 24) == 0) continue;
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
                // Coloured once here, so drawing is a plain blit.
                if (!ownColors) row[x] = (row[x] & 0xFF000000u) | static_cast<Uint32>(rgb);
            }
        }
    }
    int w = x1 - x0 + 1, h = y1 - y0 + 1;
    if (s && w > 0 && h > 0) {
        // Shelf packing: glyphs in rows; a new atlas when the last one is full.
        auto fits = [&](Atlas& a) {
            // The test also moves the atlas on to a new shelf when the row is full. At shelfX 1000
            // a glyph 30 wide would end at 1030, so it starts a shelf below the tallest glyph of
            // this one. The extra pixel between shelves, like the one between glyphs, stays
            // transparent and keeps neighbouring ink out of a glyph's edge.
            if (a.shelfX + w > kAtlasSize) {
                a.shelfY += a.shelfHeight + 1;
                a.shelfX = 0;
                a.shelfHeight = 0;
            }
            return a.shelfY + h <= kAtlasSize;
        };
        if (atlases_.empty() || !fits(atlases_.back())) {
            SDL_Surface* blank = NewSurface(kAtlasSize, kAtlasSize);
            SDL_Texture* t = blank ? SDL_CreateTextureFromSurface(renderer_, blank) : nullptr;
            if (blank) SDL_FreeSurface(blank);
            if (t) {
                SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                atlases_.push_back({t, 0, 0, 0});
            }
        }
        if (!atlases_.empty() && atlases_.back().texture) {
            Atlas& a = atlases_.back();
            SDL_Rect dst{a.shelfX, a.shelfY, w, h};
            // Points at the first inked pixel; the pitch passed on is still that of the whole
            // cell, so SDL steps over the empty margins row by row.
            const Uint8* inked = static_cast<const Uint8*>(s->pixels) + y0 * s->pitch + x0 * 4;
            SDL_UpdateTexture(a.texture, &dst, inked, s->pitch);
            // Beside its place in the atlas, the glyph keeps the ink's offset within the cell and
            // the cell's size, from which PlaceGlyph puts the trimmed ink back where it belongs.
            glyph = {a.texture, dst.x, dst.y, w, h, x0, y0, s->w, s->h};
            a.shelfX += w + 1;
            a.shelfHeight = std::max(a.shelfHeight, h);
        }
    }
    if (s) SDL_FreeSurface(s);
    return glyphs_.emplace(key, glyph).first->second;
}

// Sorts each quad into a route. Upright quads become rectangle fills or blits; other quads of one
// colour may go to warps_ or straight to the target's pixels; what remains is gathered as
// triangles and sent by flush. A picture that cannot be loaded draws nothing.
void SdlRenderBackend::DrawQuads(const render::QuadBatch& batch) {
    std::uint64_t sourceKey = 0;
    Uploaded* source = SourceFor(batch.source, sourceKey);
    if (batch.source.kind != render::DrawSource::Kind::Solid && !source) return;
    SDL_Texture* texture = source ? source->texture : nullptr;
    int tw = source ? source->pixels->w : 1, th = source ? source->pixels->h : 1;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    // The software renderer fills a blended triangle through a picture of its bounds blended onto
    // the target; an opaque one (untinted opaque texels, or an opaque colour) it fills in place.
    bool opaque = true;
    bool flushed = false;
    auto flush = [&] {
        if (vertices.empty()) return;
        // A picture counts as opaque only if its texels are and every vertex gathered is plain
        // white, for a tint or fade in a single vertex changes the pixels of its triangle.
        const bool unblended = opaque && (!texture || source->opaque);
        if (texture) {
            Blend(texture, unblended, kWhite);
            // The vertices already carry the tint, so modulation left on the texture by an earlier
            // blit must be cleared or it would be applied on top.
            Modulate(texture, kWhite);
        } else if (unblended) {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        }
        SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
        // The rest of the frame expects the renderer to be blending, as DrawFrame set it.
        if (!texture && unblended) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        vertices.clear();
        indices.clear();
        opaque = true;
    };
    for (const render::Quad& q : batch.quads) {
        if (Upright(q)) {
            SDL_Rect dst = PixelRect(q[0].position, q[2].position, height_);
            // A sliver whose edges round to the same pixel has no area: x from 10.1 to 10.4 gives
            // width 0.
            if (dst.w <= 0 || dst.h <= 0) continue;
            Color32 c = q[0].color;
            if (!texture) {
                // Triangles gathered from earlier quads must land before this rectangle, or they
                // would cover it.
                flush();
                // Blended, the software renderer mixes every pixel even of an opaque colour.
                if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
                SDL_RenderFillRect(renderer_, &dst);
                if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                continue;
            }
            SDL_Rect src;
            if (!UprightParts(q, tw, th, height_, src, dst)) continue;
            flush();
            // At its own size the picture is blitted directly and needs no copy. A scaled copy
            // holds just the part asked for, so it is drawn whole, while the source needs the src
            // rectangle.
            const Scaled* copy = src.w == dst.w && src.h == dst.h
                                     ? nullptr
                                     : ScaledCopy(*source, sourceKey, src, dst.w, dst.h);
            SDL_Texture* drawn = copy ? copy->texture : texture;
            Blend(drawn, source->opaque, c);
            Modulate(drawn, c);
            SDL_RenderCopy(renderer_, drawn, copy ? nullptr : &src, &dst);
            continue;
        }
        std::array<SDL_Vertex, 4> corners;
        for (std::size_t i = 0; i < 4; ++i) {
            corners[i] = {{q[i].position.x, static_cast<float>(height_) - q[i].position.y},
                          ToSdl(q[i].color),
                          {q[i].uv.x, 1 - q[i].uv.y}};
        }
        if (warping_ && texture && SameColor(q)) {
            flush();
            // When the warp declines, the quad falls through to the gathered triangles below.
            if (warps_.Draw(texture, sourceKey, corners, q[0].color, frame_)) continue;
        }
        if (target_ && !texture && SameColor(q)) {
            flush();
            if (!flushed) SDL_RenderFlush(renderer_);  // what SDL still holds lands first
            flushed = true;
            // The corners are relative to the viewport, but the surface is addressed from its own
            // corner, so the viewport's offset goes along. This route passes SDL's clip by, hence
            // clipInTarget_.
            const SDL_Point origin{x_, y_};
            FillTriangle(target_, clipInTarget_, origin, corners[0].position, corners[1].position, corners[2].position,
                         q[0].color);
            FillTriangle(target_, clipInTarget_, origin, corners[0].position, corners[2].position, corners[3].position,
                         q[0].color);
            continue;
        }
        for (const render::DrawVertex& v : q) opaque = opaque && (texture ? v.color == kWhite : v.color.a == 255);
        int base = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), corners.begin(), corners.end());
        // Two triangles that share the diagonal from lower left to upper right. The second quad
        // gathered has base 4 and gives 4, 5, 6 and 4, 6, 7.
        for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
    }
    flush();
}

// Walks the same choices as DrawQuads without drawing: it marks the pictures and copies as used,
// and reports whether the quads would come out as before. Stretched means a copy is lacking and
// cannot be made now; Due means it could be made.
SdlRenderBackend::Copies SdlRenderBackend::TouchQuads(const render::QuadBatch& batch) {
    std::uint64_t sourceKey = 0;
    Uploaded* source = SourceFor(batch.source, sourceKey);
    if (!source) return Copies::Ready;
    Copies copies = Copies::Ready;
    for (const render::Quad& q : batch.quads) {
        SDL_Rect src, dst;
        if (!Upright(q) || !UprightParts(q, source->pixels->w, source->pixels->h, height_, src, dst)) continue;
        if (src.w == dst.w && src.h == dst.h) continue;
        if (auto it = scaled_.find(ScaledKey(sourceKey, src, dst.w, dst.h)); it != scaled_.end())
            it->second.lastUsedFrame = frame_;
        else if (CanCopy(*source, sourceKey, dst.w, dst.h))
            return Copies::Due;
        else
            copies = Copies::Stretched;
    }
    return copies;
}

// Bounds and DrawGlyphs both place glyphs through here, so the area reckoned for a glyph is the
// area it is drawn in. Both skip glyphs without an atlas first, which also means cellW and cellH
// are not zero below.
SdlRenderBackend::GlyphPlace SdlRenderBackend::PlaceGlyph(const render::GlyphQuad& g, const Glyph& glyph) const {
    GlyphPlace place;
    if (Upright(g.corners)) {
        // Pixel-aligned at the glyph's own size: a plain blit.
        SDL_Rect cell = PixelRect(g.corners[0], g.corners[2], height_);
        // The ink's offset is added to the cell's corner: a cell at 100, 50 with ink starting at
        // 2, 3 is blitted to 102, 53. The ink keeps its own pixel size even if the rounded cell
        // differs a little from it.
        place.dst = {cell.x + glyph.dx, cell.y + glyph.dy, glyph.w, glyph.h};
        return place;
    }
    // The inked part of the cell, carried onto the (rotated or skewed) quad.
    place.upright = false;
    const float inv = 1.f / kAtlasSize;
    float u0 = glyph.x * inv, u1 = (glyph.x + glyph.w) * inv, v0 = glyph.y * inv, v1 = (glyph.y + glyph.h) * inv;
    // The ink's edges as fractions of the cell: ink starting 4 pixels into a cell 16 wide begins
    // at 0.25 of the way across the quad.
    float fx0 = static_cast<float>(glyph.dx) / glyph.cellW, fx1 = static_cast<float>(glyph.dx + glyph.w) / glyph.cellW;
    float fy0 = static_cast<float>(glyph.dy) / glyph.cellH, fy1 = static_cast<float>(glyph.dy + glyph.h) / glyph.cellH;
    // Measured from the upper left corner, with fy growing downwards as the atlas rows do, so the
    // uvs need no flip here.
    Vector2 tl = g.corners[1], across = g.corners[2] - g.corners[1], down = g.corners[0] - g.corners[1];
    auto at = [&](float fx, float fy) { return tl + across * fx + down * fy; };
    place.corners[0] = at(fx0, fy1);  // bl, tl, tr, br
    place.corners[1] = at(fx0, fy0);
    place.corners[2] = at(fx1, fy0);
    place.corners[3] = at(fx1, fy1);
    place.uv[0] = {u0, v1};
    place.uv[1] = {u0, v0};
    place.uv[2] = {u1, v0};
    place.uv[3] = {u1, v1};
    return place;
}

void SdlRenderBackend::DrawGlyphs(const render::GlyphBatch& batch) {
    for (const render::GlyphQuad& g : batch.glyphs) {
        const Glyph& glyph = GlyphFor(g);
        if (!glyph.atlas) continue;
        // The atlas is shared by many glyphs, so each one sets the alpha it needs before its draw.
        Modulate(glyph.atlas, {255, 255, 255, g.color.a});
        SDL_Rect src{glyph.x, glyph.y, glyph.w, glyph.h};
        const GlyphPlace place = PlaceGlyph(g, glyph);
        if (place.upright) {
            SDL_RenderCopy(renderer_, glyph.atlas, &src, &place.dst);
            continue;
        }
        SDL_Color white{255, 255, 255, g.color.a};
        SDL_Vertex v[4];
        for (int k = 0; k < 4; ++k)
            v[k] = {{place.corners[k].x, static_cast<float>(height_) - place.corners[k].y}, white, place.uv[k]};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        // The vertex colour carries the alpha on this path. Left in the modulation as well, it
        // would count twice: 128 would fade the glyph to about a quarter, not a half.
        Modulate(glyph.atlas, {255, 255, 255, 255});
        SDL_RenderGeometry(renderer_, glyph.atlas, v, 4, idx, 6);
    }
}

// Must not come out smaller than what the draw methods touch, since a repair skips commands whose
// bounds miss the damage. It looks glyphs up through GlyphFor and so may render new ones into the
// atlas before any drawing starts.
SDL_Rect SdlRenderBackend::Bounds(const render::DrawCommand& command) {
    // Whole pixels around every point a fill or blit can reach, a pixel to spare on each side.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    auto point = [&](float x, float yDown) {
        // Tested first because std::min and std::max would quietly pass over a NaN and leave the
        // bounds too small.
        if (!std::isfinite(x) || !std::isfinite(yDown)) {
            x0 = y0 = -1e30f, x1 = y1 = 1e30f;  // a fill with no bounds: the whole screen
            return;
        }
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, yDown), y1 = std::max(y1, yDown);
    };
    auto rect = [&](const SDL_Rect& r) {
        if (r.w <= 0 || r.h <= 0) return;
        point(static_cast<float>(r.x), static_cast<float>(r.y));
        point(static_cast<float>(r.x + r.w), static_cast<float>(r.y + r.h));
    };
    const float h = static_cast<float>(height_);
    if (auto* quads = std::get_if<render::QuadBatch>(&command)) {
        for (const render::Quad& q : quads->quads)
            for (const render::DrawVertex& v : q) point(v.position.x, h - v.position.y);
    } else if (auto* shapes = std::get_if<render::ShapeBatch>(&command)) {
        for (const render::Shape& shape : shapes->shapes) {
            const render::PixelBox box = render::ShapeBounds(render::SnapToPixels(shape));
            // The box has its origin at the bottom, so its top edge is flipped: with height 100, a
            // box at y 10 and 20 high starts at 100 - 30 = 70.
            rect({box.x, height_ - (box.y + box.h), box.w, box.h});
        }
    } else if (auto* glyphs = std::get_if<render::GlyphBatch>(&command)) {
        for (const render::GlyphQuad& g : glyphs->glyphs) {
            const Glyph& glyph = GlyphFor(g);
            if (!glyph.atlas) continue;
            const GlyphPlace place = PlaceGlyph(g, glyph);
            if (place.upright)
                rect(place.dst);
            else
                for (const Vector2& c : place.corners) point(c.x, h - c.y);
        }
    }
    // No point was added, so the ranges are still inside out.
    if (x0 > x1) return {0, 0, 0, 0};
    auto whole = [](float v, float margin) {
        // Clamped before the cast, because converting a float outside the range of int is
        // undefined.
        return static_cast<int>(std::clamp(v + margin, -1e6f, 1e6f));
    };
    // Points from 10.2 to 19.5 give left 9 and a right end of 20 + 2 = 22, a width of 13.
    const int left = whole(std::floor(x0), -1), top = whole(std::floor(y0), -1);
    return {left, top, whole(std::ceil(x1), 2) - left, whole(std::ceil(y1), 2) - top};
}

SDL_Rect SdlRenderBackend::ClipRect(const render::ClipChange& clip) const {
    if (!clip.active) return {0, 0, width_, height_};
    // Rounded outwards, so a pixel the clip covers in part stays visible: 10.4 to 20.2 becomes 10
    // to 21. An inside-out rectangle ends with size 0.
    int x0 = static_cast<int>(std::floor(clip.rect.xMin())), x1 = static_cast<int>(std::ceil(clip.rect.xMax()));
    int y0 = static_cast<int>(std::floor(clip.rect.yMin())), y1 = static_cast<int>(std::ceil(clip.rect.yMax()));
    return {x0, height_ - y1, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

void SdlRenderBackend::SetClip(const render::ClipChange& clip) {
    // During a repair the clip may not be lifted altogether, as drawing would then spill over
    // pixels that are being kept; ClipRect's whole viewport is cut down to damaged_ instead.
    if (!clip.active && !repairing_) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        NoteClip(nullptr);
        return;
    }
    SDL_Rect r = ClipRect(clip);
    if (repairing_ && !SDL_IntersectRect(&r, &damaged_, &r)) r = {0, 0, 0, 0};
    if (r.w <= 0 || r.h <= 0) r = {-10, -10, 1, 1};  // an empty clip shows nothing
    SDL_RenderSetClipRect(renderer_, &r);
    NoteClip(&r);
}

// Keeps the clip in the target's own coordinates for FillTriangle, so each change of SDL's clip
// while drawing needs a matching call. With the viewport at 0, 60, a clip at 10, 10 is noted at
// 10, 70. Null stands for the whole viewport.
void SdlRenderBackend::NoteClip(const SDL_Rect* clip) {
    const SDL_Rect viewport{x_, y_, width_, height_};
    clipInTarget_ = viewport;
    if (!clip) return;
    const SDL_Rect moved{clip->x + x_, clip->y + y_, clip->w, clip->h};
    if (!SDL_IntersectRect(&moved, &viewport, &clipInTarget_)) clipInTarget_ = {0, 0, 0, 0};
}

// Runs in three steps: reckon the bounds, settle how much of an earlier frame can stand, then draw
// from start on. Either the damaged area is repaired, or a kept picture is put back and drawing
// goes on after it, or the frame is drawn whole.
void SdlRenderBackend::DrawFrame(const render::DrawList& list, Color32 clear) {
    // Must come first: the caches stamp what they hand out with this number.
    ++frame_;
    scaledThisFrame_ = 0;
    capped_ = false;
    repairing_ = false;
    warping_ = warps_.Useful();
    const int place[4] = {x_, y_, width_, height_};
    const std::vector<render::DrawCommand>& commands = list.Commands();
    // What each command may touch, within its clip and the viewport.
    bounds_.resize(commands.size());
    SDL_Rect clipNow{0, 0, width_, height_};
    for (std::size_t i = 0; i < commands.size(); ++i) {
        SDL_Rect& b = bounds_[i];
        if (auto* clip = std::get_if<render::ClipChange>(&commands[i])) {
            clipNow = ClipRect(*clip);
            const SDL_Rect all{0, 0, width_, height_};
            if (!SDL_IntersectRect(&clipNow, &all, &clipNow)) clipNow = {0, 0, 0, 0};
            // A clip change draws nothing itself, so its bounds are empty.
            b = {0, 0, 0, 0};
            continue;
        }
        b = Bounds(commands[i]);
        if (!SDL_IntersectRect(&b, &clipNow, &b)) b = {0, 0, 0, 0};
    }
    // Commands before start match an earlier frame, and what they drew may be reused.
    std::size_t start = frames_.Begin(list, bounds_, clear, place, warping_);
    // What the put-back commands draw from counts as used, so the cached pictures age (and the
    // scaled copies a picture may have are spent) as if they were drawn. A picture that would
    // now get the scaled copy it lacked then would draw differently: the frame is drawn afresh.
    // A picture drawn stretched is not drawn under the damaged area's clip, where SDL would
    // stretch it from a different start.
    bool leadSame = true, ready = true;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (auto* quads = std::get_if<render::QuadBatch>(&commands[i])) {
            const Copies copies = TouchQuads(*quads);
            // All batches count here, not just those before start, because a repair may redraw any
            // command that meets the damage.
            ready = ready && copies == Copies::Ready;
            if (i < start && copies == Copies::Due) leadSame = false;
        } else if (auto* shapes = std::get_if<render::ShapeBatch>(&commands[i])) {
            for (const render::Shape& shape : shapes->shapes) shapes_.Touch(shape, width_, height_, frame_);
        }
    }
    SDL_Rect viewport{x_, y_, width_, height_};
    if (frames_.Repairable() && ready) {
        start = frames_.Repair();
        repairing_ = true;
        damaged_ = frames_.Damaged();
    } else if (start > 0 && leadSame) {
        frames_.PutBack();
    } else if (start > 0) {
        frames_.Forget();
        start = 0;
    }
    if (repairing_) {
        // The clip in force where drawing resumes, within the damage.
        render::ClipChange inForce;
        // Searches backwards, since only the last clip change before start still holds. The
        // decrement inside the test lets the unsigned index reach 0 and stop there.
        for (std::size_t i = start; i-- > 0;) {
            if (auto* clip = std::get_if<render::ClipChange>(&commands[i])) {
                inForce = *clip;
                break;
            }
        }
        SetClip(inForce);
    } else if (start == 0) {
        SDL_RenderSetViewport(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);  // the letterbox bars, if any
        int targetW = 0, targetH = 0;
        SDL_GetRendererOutputSize(renderer_, &targetW, &targetH);
        // Needed only when the viewport leaves part of the target uncovered; otherwise the fill
        // below reaches every pixel.
        if (x_ != 0 || y_ != 0 || width_ < targetW || height_ < targetH) SDL_RenderClear(renderer_);
        SDL_RenderSetViewport(renderer_, &viewport);
        // Blending is still off, so the clear colour replaces what was there whatever its alpha.
        SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
        SDL_Rect all{0, 0, width_, height_};
        SDL_RenderFillRect(renderer_, &all);
    } else {
        SDL_RenderSetViewport(renderer_, &viewport);
        // Covers the case where no clip change is found below, which leaves the whole viewport
        // open.
        NoteClip(nullptr);
        // The clip in force where drawing resumes.
        for (std::size_t i = start; i-- > 0;) {
            if (auto* clip = std::get_if<render::ClipChange>(&commands[i])) {
                SetClip(*clip);
                break;
            }
        }
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (!repairing_ && start == 0) NoteClip(nullptr);

    // A frame that put off making some scaled copies (drawing those pictures stretched instead)
    // is not kept: later frames draw them from their copies, a little differently.
    auto keep = [&](std::size_t i) {
        // Called before command i is drawn, so what is kept holds the commands ahead of i; the
        // call after the loop covers the complete frame. capped_ may be raised midway, so it is
        // looked at each time.
        if (frames_.KeepAt(i) && !capped_) frames_.Keep();
    };
    std::size_t skipped = 0;  // commands a repaired frame leaves as they were
    for (std::size_t i = start; i < commands.size(); ++i) {
        keep(i);
        const render::DrawCommand& command = commands[i];
        if (auto* clip = std::get_if<render::ClipChange>(&command)) {
            // Applied even in a repair, because the commands after it are drawn under this clip.
            SetClip(*clip);
            skipped += repairing_ ? 1 : 0;
            continue;
        }
        if (repairing_ && !SDL_HasIntersection(&bounds_[i], &damaged_)) {
            ++skipped;
            continue;
        }
        if (auto* quads = std::get_if<render::QuadBatch>(&command))
            DrawQuads(*quads);
        else if (auto* shapes = std::get_if<render::ShapeBatch>(&command))
            for (const render::Shape& shape : shapes->shapes) shapes_.Draw(shape, width_, height_, frame_);
        else if (auto* glyphs = std::get_if<render::GlyphBatch>(&command))
            DrawGlyphs(*glyphs);
    }
    keep(commands.size());
    frames_.End(list, bounds_, !capped_, skipped);
    repairing_ = false;
    // ReadFrame and other users of the renderer then find no clip left over from the list.
    SDL_RenderSetClipRect(renderer_, nullptr);
    warps_.DropUnused(frame_);
    DropUnused();
}

// Copies go before their pictures, so a picture still in use gets its count back and may have
// copies at new sizes.
void SdlRenderBackend::DropUnused() {
    if (frame_ % 60 != 0) return;
    shapes_.DropUnused(frame_, kKeepUnusedFrames);
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        if (frame_ - it->second.lastUsedFrame > kKeepUnusedFrames) {
            if (auto src = textures_.find(it->second.sourceKey); src != textures_.end())
                --src->second.scaledCopies;
            // The search above finds no entry for the panel, whose count is kept in panel_.
            if (it->second.sourceKey == kPanelKey) --panel_.scaledCopies;
            SDL_DestroyTexture(it->second.texture);
            it = scaled_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        // Taken before the drop, which erases the current entry; other iterators of an
        // unordered_map survive an erase.
        auto next = std::next(it);
        if (frame_ - it->second.lastUsedFrame > kKeepUnusedFrames) DropUpload(it);
        it = next;
    }
}

// Draws the list with a second backend that has empty caches and its own surface, so nothing kept
// by this one can affect the result. The font is shared, and the surface is offered for direct
// fills only if this backend uses them, so both take the same routes. If SDL cannot make the
// surface or renderer, the texture is returned as constructed.
Texture SdlRenderBackend::DrawAfresh(const render::DrawList& list, Color32 clear) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    Texture out(width_, height_);
    if (renderer) {
        SdlRenderBackend fresh(renderer, width_, height_, font_, target_ ? surface : nullptr);
        // Pictures past a frame's share of new scaled copies are drawn stretched until a later
        // frame makes theirs: drawn again until none is left, as a backend running on has them.
        fresh.DrawFrame(list, clear);
        // If 150 copies are wanted and no other limit applies, the frames make 64, 64 and 22, and
        // the third is no longer capped. The bound on repeats keeps the loop finite.
        for (int again = 0; again < 64 && fresh.capped_; ++again) fresh.DrawFrame(list, clear);
        out = fresh.ReadFrame();
    }
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    return out;
}

// Returns the viewport's pixels, bottom row first as Texture holds them, or a texture of the same
// size with nothing written to it when the read fails.
Texture SdlRenderBackend::ReadFrame() {
    std::vector<Color32> top(static_cast<std::size_t>(width_) * height_);
    SDL_Rect viewport{x_, y_, width_, height_};
    // SDL reads the current viewport when given no rectangle, so setting it here leaves out any
    // bars and matches the buffer's width_ by height_.
    SDL_RenderSetViewport(renderer_, &viewport);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, top.data(), width_ * 4) != 0) {
        return Texture(width_, height_);
    }
    Texture out(width_, height_);
    std::vector<Color32> rows(top.size());
    for (int y = 0; y < height_; ++y) {
        // SDL delivers the top row first; with 4 rows, output row 0 is taken from row 3.
        std::copy_n(top.begin() + static_cast<std::ptrdiff_t>(height_ - 1 - y) * width_, width_,
                    rows.begin() + static_cast<std::ptrdiff_t>(y) * width_);
    }
    out.SetPixels(0, 0, width_, height_, rows);
    return out;
}

}  // namespace platform::sdl
