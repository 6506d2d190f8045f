/*
 * Compares each frame's commands with the last frame's and restores pixels from two saved textures
 * where nothing changed. Begin finds the unchanged leading run and the damaged rectangle; the
 * frame then goes on through Repair, PutBack or Forget, with Keep saving the run's end midway, and
 * End records commands, texture versions and bounds for the next Begin. A texture that exists is
 * not proof of usable content: held_ above zero vouches for copy_, and lastHeld_ for last_.
 */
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

// Zero stands for commands without a texture to track. The texture is dereferenced, so it must
// still be alive; for a past frame's command use previousVersions_ instead.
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
    // The rectangle of an inactive clip is ignored, so two inactive clips match whatever theirs
    // hold.
    return ca.active == cb.active && (!ca.active || ca.rect == cb.rect);
}

SdlFrameCache::~SdlFrameCache() {
    Drop();
    DropLast();
}

void SdlFrameCache::Drop() {
    if (copy_) SDL_DestroyTexture(copy_);
    copy_ = nullptr;
    held_ = 0;
}

void SdlFrameCache::DropLast() {
    if (last_) SDL_DestroyTexture(last_);
    last_ = nullptr;
    lastHeld_ = false;
}

std::size_t SdlFrameCache::Begin(const render::DrawList& list, const std::vector<SDL_Rect>& bounds, Color32 clear,
                                 const int (&viewport)[4], bool enabled) {
    // No command index reaches this value, so KeepAt stays false until a run worth saving is
    // found.
    keepAt_ = static_cast<std::size_t>(-1);
    reused_ = 0;
    repairedPixels_ = -1;
    repairable_ = repairing_ = false;
    enabled_ = false;
    int w = 0, h = 0;
    if (!enabled || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) {
        Drop();
        DropLast();
        previous_.clear();
        return 0;
    }
    enabled_ = true;
    // A new size, place or clear colour changes pixels no command does.
    if (w != targetW_ || h != targetH_ || !(clear == clear_) || !std::equal(viewport, viewport + 4, viewport_)) {
        // The copies no longer fit the target or its background, and clearing previous_ makes the
        // matching run zero, so this frame is drawn whole.
        Drop();
        DropLast();
        previous_.clear();
        targetW_ = w, targetH_ = h, clear_ = clear;
        std::copy(viewport, viewport + 4, viewport_);
    }
    const std::vector<render::DrawCommand>& now = list.Commands();
    auto sameAt = [&](std::size_t i) {
        return i < now.size() && i < previous_.size() && SameCommand(previous_[i], previousVersions_[i], now[i]);
    };
    std::size_t same = 0;
    while (sameAt(same)) ++same;
    same_ = same;
    if (held_ > same) Drop();  // the copy shows commands that changed
    // Only a run longer than the kept one is worth a new copy. With 10 held and 25 the same, the
    // frame can resume at 10 and save again at 25; with 40 held and 25 the same, the copy was just
    // dropped and is retaken at 25.
    if (same > held_) keepAt_ = same;

    // A command that changed, or touches other pixels now (its clip moved), damages where it was
    // and where it is; one that came or went, where it is or was.
    SDL_Rect damaged{0, 0, 0, 0};
    auto add = [&](const SDL_Rect& r) {
        if (SDL_RectEmpty(&r)) return;
        if (SDL_RectEmpty(&damaged))
            damaged = r;
        else
            SDL_UnionRect(&damaged, &r, &damaged);
    };
    // Commands are matched by place, so an insertion shifts all that follow: A B C becoming A X B
    // C compares B with X and C with B, then finds the last C new, and damages the bounds of X, B
    // and C.
    for (std::size_t i = same; i < std::max(now.size(), previous_.size()); ++i) {
        const bool was = i < previous_.size(), is = i < now.size();
        if (was && is && SDL_RectEquals(&previousBounds_[i], &bounds[i]) && sameAt(i)) continue;
        if (was) add(previousBounds_[i]);
        if (is) add(bounds[i]);
    }
    damaged_ = damaged;
    // Past three quarters of the screen the frame is drawn whole, so the leading run can be kept.
    const long area = static_cast<long>(damaged.w) * damaged.h;
    // In an 800x600 viewport the limit is 360000 pixels, so 800x450 of damage is still repaired
    // and 800x451 is not. Empty damage passes too, and then the last frame is simply put back.
    repairable_ = lastHeld_ && area * 4 <= static_cast<long>(viewport_[2]) * viewport_[3] * 3;
    return copy_ ? held_ : 0;
}

std::size_t SdlFrameCache::Repair() {
    keepAt_ = static_cast<std::size_t>(-1);  // the target outside the damage is not this frame's run
    repairing_ = true;
    repairedPixels_ = static_cast<long>(damaged_.w) * damaged_.h;
    // last_ covers the whole target, letterbox bars included, so it goes back without viewport or
    // clip.
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, last_, nullptr, nullptr);
    std::size_t start = 0;
    if (!SDL_RectEmpty(&damaged_)) {
        // The viewport's origin turns damage into target coordinates: (10, 20) in a viewport at
        // (0, 60) is (10, 80).
        const SDL_Rect inTarget{damaged_.x + viewport_[0], damaged_.y + viewport_[1], damaged_.w, damaged_.h};
        if (copy_ && held_ > 0) {
            SDL_RenderCopy(renderer_, copy_, &inTarget, &inTarget);
            start = held_;
        } else {
            // Without blending the clear colour replaces the old pixels even when its alpha is
            // below 255.
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, clear_.a);
            SDL_RenderFillRect(renderer_, &inTarget);
        }
    }
    const SDL_Rect viewport{viewport_[0], viewport_[1], viewport_[2], viewport_[3]};
    SDL_RenderSetViewport(renderer_, &viewport);
    repairStart_ = start;
    return start;
}

void SdlFrameCache::PutBack() {
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, copy_, nullptr, nullptr);
    reused_ = held_;
}

void SdlFrameCache::Forget() {
    // Drop resets held_, so the run is saved afresh while this frame is drawn whole, even if it is
    // no longer than before.
    Drop();
    if (same_ > 0) keepAt_ = same_;
}

bool SdlFrameCache::Read(SDL_Texture*& copy, const SDL_Rect& area) {
    if (!copy) {
        copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, targetW_, targetH_);
        if (!copy) return false;
        SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_NONE);
    }
    void* pixels = nullptr;
    int pitch = 0;
    // The lock covers just `area`, so the rest of the texture keeps its earlier pixels; End relies
    // on this to refresh only the damage.
    if (SDL_LockTexture(copy, &area, &pixels, &pitch) != 0) return false;
    // In target coordinates (letterbox bars too); then back to the viewport the frame draws in.
    SDL_RenderSetViewport(renderer_, nullptr);
    const bool read = SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGB888, pixels, pitch) == 0;
    SDL_UnlockTexture(copy);
    const SDL_Rect viewport{viewport_[0], viewport_[1], viewport_[2], viewport_[3]};
    SDL_RenderSetViewport(renderer_, &viewport);
    return read;
}

void SdlFrameCache::Keep() {
    const std::size_t at = keepAt_;
    keepAt_ = static_cast<std::size_t>(-1);
    // Zero until the read succeeds, so a failed read leaves no copy that Begin would offer.
    held_ = 0;
    if (Read(copy_, {0, 0, targetW_, targetH_})) held_ = at;
}

void SdlFrameCache::End(const render::DrawList& list, const std::vector<SDL_Rect>& bounds, bool keepLast,
                        std::size_t skipped) {
    previous_ = list.Commands();
    previousVersions_.clear();
    // Versions are taken now because a texture may have changed by the next comparison.
    for (const render::DrawCommand& c : previous_) previousVersions_.push_back(VersionOf(c));
    previousBounds_ = bounds;
    if (!enabled_) return;
    if (repairing_) reused_ = repairStart_ + skipped;
    if (!keepLast) {
        lastHeld_ = false;
        return;
    }
    // Frames drawn whole one after another (a screen changing all over, or drawing a picture
    // stretched) seldom get repaired: their copy is taken now and then, not every frame.
    wholeFrames_ = repairing_ ? 0 : wholeFrames_ + 1;
    // Whole frames 1 and 2 in a row are copied, 3 to 15 are not, 16 is, then every sixteenth; a
    // repaired frame resets the count.
    if (wholeFrames_ > 2 && wholeFrames_ % 16 != 0) {
        lastHeld_ = false;
        return;
    }
    if (repairing_ && lastHeld_) {
        // Nothing was drawn anew, so last_ already shows this frame and lastHeld_ stays true.
        if (SDL_RectEmpty(&damaged_)) return;
        const SDL_Rect inTarget{damaged_.x + viewport_[0], damaged_.y + viewport_[1], damaged_.w, damaged_.h};
        lastHeld_ = Read(last_, inTarget);
    } else {
        lastHeld_ = Read(last_, {0, 0, targetW_, targetH_});
    }
}

}  // namespace platform::sdl
