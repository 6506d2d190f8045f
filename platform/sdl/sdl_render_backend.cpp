#include "platform/sdl/sdl_render_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <variant>

namespace platform::sdl {
namespace {

constexpr int kAtlasSize = 1024;
constexpr int kPanelSize = 64;
constexpr std::uint64_t kKeepUnusedFrames = 120;

SDL_Color ToSdl(Color32 c) { return {c.r, c.g, c.b, c.a}; }

bool SameColor(const render::Quad& q) {
    return q[0].color == q[1].color && q[0].color == q[2].color && q[0].color == q[3].color;
}

// An upright rectangle with upright uvs (the common case, drawn as a blit).
bool Upright(const render::Quad& q) {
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

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, int width, int height,
                                   std::shared_ptr<SdlFont> font)
    : renderer_(renderer), width_(std::max(width, 1)), height_(std::max(height, 1)), font_(std::move(font)) {}

SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [key, t] : textures_) SDL_DestroyTexture(t.texture);
    for (Atlas& a : atlases_) SDL_DestroyTexture(a.texture);
    if (panel_) SDL_DestroyTexture(panel_);
}

void SdlRenderBackend::SetViewport(int x, int y, int width, int height) {
    x_ = x;
    y_ = y;
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

SDL_Texture* SdlRenderBackend::Upload(const Texture& texture) {
    auto it = textures_.find(texture.Version());
    if (it != textures_.end()) {
        it->second.lastUsedFrame = frame_;
        return it->second.texture;
    }
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       texture.Width(), texture.Height());
    if (!t) return nullptr;
    // SDL wants the top row first.
    std::vector<Color32> rows(texture.Pixels().size());
    for (int y = 0; y < texture.Height(); ++y) {
        std::copy_n(texture.Pixels().begin() +
                        static_cast<std::ptrdiff_t>(texture.Height() - 1 - y) * texture.Width(),
                    texture.Width(), rows.begin() + static_cast<std::ptrdiff_t>(y) * texture.Width());
    }
    SDL_UpdateTexture(t, nullptr, rows.data(), texture.Width() * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    textures_[texture.Version()] = {t, frame_};
    return t;
}

SDL_Texture* SdlRenderBackend::PanelTexture() {
    if (panel_) return panel_;
    // A white rounded square, its corner radius a quarter of its side (the nine-slice border),
    // with a soft edge and a slightly darker rim so panels read as panels.
    std::vector<Color32> px(kPanelSize * kPanelSize);
    const float r = kPanelSize * 0.25f;
    for (int y = 0; y < kPanelSize; ++y) {
        for (int x = 0; x < kPanelSize; ++x) {
            float fx = x + 0.5f, fy = y + 0.5f;
            float cx = std::clamp(fx, r, kPanelSize - r), cy = std::clamp(fy, r, kPanelSize - r);
            float d = std::hypot(fx - cx, fy - cy);  // distance past the inner square's corner
            float inside = std::clamp(r - d + 0.5f, 0.f, 1.f);
            float edge = std::min({fx, fy, kPanelSize - fx, kPanelSize - fy});
            float rimDepth = std::min(edge, r - d);
            uint8_t shade = rimDepth < 2.5f ? 200 : 255;
            px[y * kPanelSize + x] = {shade, shade, shade, static_cast<uint8_t>(std::lround(inside * 255))};
        }
    }
    panel_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kPanelSize,
                               kPanelSize);
    if (!panel_) return nullptr;
    SDL_UpdateTexture(panel_, nullptr, px.data(), kPanelSize * 4);
    SDL_SetTextureBlendMode(panel_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(panel_, SDL_ScaleModeLinear);
    return panel_;
}

SDL_Texture* SdlRenderBackend::TextureFor(const render::DrawSource& source) {
    switch (source.kind) {
        case render::DrawSource::Kind::Solid:
            return nullptr;
        case render::DrawSource::Kind::Panel:
            return PanelTexture();
        case render::DrawSource::Kind::Texture:
            return source.texture && !source.texture->Empty() ? Upload(*source.texture) : nullptr;
    }
    return nullptr;
}

const SdlRenderBackend::Glyph& SdlRenderBackend::GlyphFor(const render::GlyphQuad& g) {
    int size = std::clamp(static_cast<int>(std::lround(g.pixelSize)), 1, 512);
    std::uint64_t key = static_cast<std::uint64_t>(g.codepoint) << 16 |
                        static_cast<std::uint64_t>(size) << 2 | static_cast<std::uint64_t>(g.style);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    Glyph glyph;
    SDL_Surface* s = font_ ? font_->RenderGlyph(g.codepoint, size, g.style) : nullptr;
    if (s && s->w > 0 && s->h > 0 && s->w <= kAtlasSize && s->h <= kAtlasSize) {
        // Shelf packing: glyphs in rows; a new atlas when the last one is full.
        if (atlases_.empty() || atlases_.back().shelfX + s->w > kAtlasSize) {
            if (!atlases_.empty()) {
                Atlas& a = atlases_.back();
                a.shelfY += a.shelfHeight + 1;
                a.shelfX = 0;
                a.shelfHeight = 0;
            }
        }
        if (atlases_.empty() || atlases_.back().shelfY + s->h > kAtlasSize) {
            SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                               kAtlasSize, kAtlasSize);
            if (t) {
                std::vector<uint32_t> clear(kAtlasSize * kAtlasSize, 0);
                SDL_UpdateTexture(t, nullptr, clear.data(), kAtlasSize * 4);
                SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                atlases_.push_back({t, 0, 0, 0});
            }
        }
        if (!atlases_.empty() && atlases_.back().texture) {
            Atlas& a = atlases_.back();
            SDL_Rect dst{a.shelfX, a.shelfY, s->w, s->h};
            SDL_UpdateTexture(a.texture, &dst, s->pixels, s->pitch);
            glyph = {a.texture, dst.x, dst.y, dst.w, dst.h};
            a.shelfX += s->w + 1;
            a.shelfHeight = std::max(a.shelfHeight, s->h);
        }
    }
    if (s) SDL_FreeSurface(s);
    return glyphs_.emplace(key, glyph).first->second;
}

void SdlRenderBackend::DrawQuads(const render::QuadBatch& batch) {
    SDL_Texture* texture = TextureFor(batch.source);
    if (batch.source.kind != render::DrawSource::Kind::Solid && !texture) return;
    int tw = 1, th = 1;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    auto flush = [&] {
        if (vertices.empty()) return;
        SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
        vertices.clear();
        indices.clear();
    };
    for (const render::Quad& q : batch.quads) {
        if (Upright(q)) {
            flush();
            SDL_FRect dst{q[0].position.x, static_cast<float>(height_) - q[1].position.y,
                          q[2].position.x - q[0].position.x, q[1].position.y - q[0].position.y};
            Color32 c = q[0].color;
            if (!texture) {
                SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
                SDL_RenderFillRectF(renderer_, &dst);
                continue;
            }
            SDL_Rect src{static_cast<int>(std::lround(q[0].uv.x * tw)),
                         static_cast<int>(std::lround((1 - q[1].uv.y) * th)),
                         static_cast<int>(std::lround((q[2].uv.x - q[0].uv.x) * tw)),
                         static_cast<int>(std::lround((q[1].uv.y - q[0].uv.y) * th))};
            if (src.w <= 0 || src.h <= 0) continue;
            SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(texture, c.a);
            SDL_RenderCopyF(renderer_, texture, &src, &dst);
            continue;
        }
        int base = static_cast<int>(vertices.size());
        for (const render::DrawVertex& v : q) {
            vertices.push_back({{v.position.x, static_cast<float>(height_) - v.position.y},
                                ToSdl(v.color),
                                {v.uv.x, 1 - v.uv.y}});
        }
        for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
    }
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    flush();
}

void SdlRenderBackend::DrawGlyphs(const render::GlyphBatch& batch) {
    for (const render::GlyphQuad& g : batch.glyphs) {
        const Glyph& glyph = GlyphFor(g);
        if (!glyph.atlas) continue;
        SDL_SetTextureColorMod(glyph.atlas, g.color.r, g.color.g, g.color.b);
        SDL_SetTextureAlphaMod(glyph.atlas, g.color.a);
        if (Upright(g.corners)) {
            SDL_Rect src{glyph.x, glyph.y, glyph.w, glyph.h};
            SDL_FRect dst{g.corners[0].x, static_cast<float>(height_) - g.corners[1].y,
                          g.corners[2].x - g.corners[0].x, g.corners[1].y - g.corners[0].y};
            SDL_RenderCopyF(renderer_, glyph.atlas, &src, &dst);
            continue;
        }
        const float inv = 1.f / kAtlasSize;
        float u0 = glyph.x * inv, u1 = (glyph.x + glyph.w) * inv, v0 = glyph.y * inv,
              v1 = (glyph.y + glyph.h) * inv;
        SDL_Color white{255, 255, 255, 255};
        const SDL_FPoint uv[4] = {{u0, v1}, {u0, v0}, {u1, v0}, {u1, v1}};  // bl, tl, tr, br
        SDL_Vertex v[4];
        for (int k = 0; k < 4; ++k)
            v[k] = {{g.corners[k].x, static_cast<float>(height_) - g.corners[k].y}, white, uv[k]};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, glyph.atlas, v, 4, idx, 6);
    }
}

void SdlRenderBackend::SetClip(const render::ClipChange& clip) {
    if (!clip.active) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    int x0 = static_cast<int>(std::floor(clip.rect.xMin())),
        x1 = static_cast<int>(std::ceil(clip.rect.xMax()));
    int y0 = static_cast<int>(std::floor(clip.rect.yMin())),
        y1 = static_cast<int>(std::ceil(clip.rect.yMax()));
    SDL_Rect r{x0, height_ - y1, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
    if (r.w == 0 || r.h == 0) r = {-10, -10, 1, 1};  // an empty clip shows nothing
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderBackend::DrawFrame(const render::DrawList& list, Color32 clear) {
    ++frame_;
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);  // the letterbox bars
    SDL_RenderClear(renderer_);
    SDL_Rect viewport{x_, y_, width_, height_};
    SDL_RenderSetViewport(renderer_, &viewport);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_Rect all{0, 0, width_, height_};
    SDL_RenderFillRect(renderer_, &all);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    for (const render::DrawCommand& command : list.Commands()) {
        if (auto* quads = std::get_if<render::QuadBatch>(&command))
            DrawQuads(*quads);
        else if (auto* glyphs = std::get_if<render::GlyphBatch>(&command))
            DrawGlyphs(*glyphs);
        else if (auto* clip = std::get_if<render::ClipChange>(&command))
            SetClip(*clip);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    DropUnused();
}

void SdlRenderBackend::DropUnused() {
    if (frame_ % 60 != 0) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsedFrame > kKeepUnusedFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

Texture SdlRenderBackend::ReadFrame() {
    std::vector<Color32> top(static_cast<std::size_t>(width_) * height_);
    SDL_Rect viewport{x_, y_, width_, height_};
    SDL_RenderSetViewport(renderer_, &viewport);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, top.data(), width_ * 4) != 0) {
        return Texture(width_, height_);
    }
    Texture out(width_, height_);
    std::vector<Color32> rows(top.size());
    for (int y = 0; y < height_; ++y) {
        std::copy_n(top.begin() + static_cast<std::ptrdiff_t>(height_ - 1 - y) * width_, width_,
                    rows.begin() + static_cast<std::ptrdiff_t>(y) * width_);
    }
    out.SetPixels(0, 0, width_, height_, rows);
    return out;
}

}  // namespace platform::sdl
