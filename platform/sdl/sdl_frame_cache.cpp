#include "platform/sdl/sdl_frame_cache.h"

#include <SDL.h>

#include <algorithm>
#include <variant>

#include "platform/texture.h"

namespace platform::sdl {
namespace {

// Exact: Vector2's own == tolerates a tiny distance, which can move a pixel.
bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

bool Same(const render::DrawVertex& a, const render::DrawVertex& b) {
    return Same(a.position, b.position) && Same(a.uv, b.uv) && a.color == b.color;
}

bool Same(const render::GlyphQuad& a, const render::GlyphQuad& b) {
    if (a.codepoint != b.codepoint || a.pixelSize != b.pixelSize || a.style != b.style || !(a.color == b.color))
        return false;
    for (std::size_t i = 0; i < 4; ++i)
        if (!Same(a.corners[i], b.corners[i])) return false;
    return true;
}

std::uint64_t VersionOf(const render::DrawCommand& c) {
    const auto* quads = std::get_if<render::QuadBatch>(&c);
    if (!quads || quads->source.kind != render::DrawSource::Kind::Texture || !quads->source.texture) return 0;
    return quads->source.texture->Version();
}

}  // namespace

bool SameCommand(const render::DrawCommand& a, std::uint64_t versionA, const render::DrawCommand& b) {
    if (a.index() != b.index()) return false;
    if (const auto* qa = std::get_if<render::QuadBatch>(&a)) {
        const auto& qb = std::get<render::QuadBatch>(b);
        // `a` may be a past frame's: its texture is compared by address and recorded version only.
        if (!(qa->source == qb.source) || versionA != VersionOf(b) || qa->quads.size() != qb.quads.size())
            return false;
        for (std::size_t i = 0; i < qa->quads.size(); ++i)
            for (std::size_t k = 0; k < 4; ++k)
                if (!Same(qa->quads[i][k], qb.quads[i][k])) return false;
        return true;
    }
    if (const auto* sa = std::get_if<render::ShapeBatch>(&a)) return sa->shapes == std::get<render::ShapeBatch>(b).shapes;
    if (const auto* ga = std::get_if<render::GlyphBatch>(&a)) {
        const auto& gb = std::get<render::GlyphBatch>(b);
        return std::equal(ga->glyphs.begin(), ga->glyphs.end(), gb.glyphs.begin(), gb.glyphs.end(),
                          [](const auto& x, const auto& y) { return Same(x, y); });
    }
    const auto& ca = std::get<render::ClipChange>(a);
    const auto& cb = std::get<render::ClipChange>(b);
    return ca.active == cb.active && (!ca.active || ca.rect == cb.rect);
}

SdlFrameCache::~SdlFrameCache() { Drop(); }

void SdlFrameCache::Drop() {
    if (copy_) SDL_DestroyTexture(copy_);
    copy_ = nullptr;
    held_ = 0;
}

std::size_t SdlFrameCache::Begin(const render::DrawList& list, Color32 clear, const int (&viewport)[4],
                                 bool enabled) {
    keepAt_ = static_cast<std::size_t>(-1);
    reused_ = 0;
    int w = 0, h = 0;
    if (!enabled || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) {
        Drop();
        previous_.clear();
        return 0;
    }
    // A new size, place or clear colour changes pixels no command does.
    if (w != targetW_ || h != targetH_ || !(clear == clear_) || !std::equal(viewport, viewport + 4, viewport_)) {
        Drop();
        previous_.clear();
        targetW_ = w, targetH_ = h, clear_ = clear;
        std::copy(viewport, viewport + 4, viewport_);
    }
    const std::vector<render::DrawCommand>& now = list.Commands();
    std::size_t same = 0;
    while (same < now.size() && same < previous_.size() && SameCommand(previous_[same], previousVersions_[same], now[same]))
        ++same;
    same_ = same;
    if (held_ > same) Drop();  // the copy shows commands that changed
    if (same > held_) keepAt_ = same;
    return copy_ ? held_ : 0;
}

void SdlFrameCache::PutBack() {
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, copy_, nullptr, nullptr);
    reused_ = held_;
}

void SdlFrameCache::Forget() {
    Drop();
    if (same_ > 0) keepAt_ = same_;
}

void SdlFrameCache::Keep() {
    const std::size_t at = keepAt_;
    keepAt_ = static_cast<std::size_t>(-1);
    if (!copy_) {
        copy_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, targetW_, targetH_);
        if (!copy_) return;
        SDL_SetTextureBlendMode(copy_, SDL_BLENDMODE_NONE);
    }
    held_ = 0;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(copy_, nullptr, &pixels, &pitch) != 0) return;
    // The whole target (letterbox bars too); then back to the viewport the frame draws in.
    SDL_RenderSetViewport(renderer_, nullptr);
    const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB888, pixels, pitch) == 0;
    SDL_UnlockTexture(copy_);
    const SDL_Rect viewport{viewport_[0], viewport_[1], viewport_[2], viewport_[3]};
    SDL_RenderSetViewport(renderer_, &viewport);
    if (read) held_ = at;
}

void SdlFrameCache::End(const render::DrawList& list) {
    previous_ = list.Commands();
    previousVersions_.clear();
    for (const render::DrawCommand& c : previous_) previousVersions_.push_back(VersionOf(c));
}

}  // namespace platform::sdl
