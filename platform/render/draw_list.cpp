/*
 * Builds the frame's command list so that replaying it from front to back keeps the drawing order.
 * Each add call looks only at the last command: if it holds the same kind of batch the item joins
 * it, otherwise a new batch starts. Clip changes go into the same list, so they also end a batch,
 * and a batch is never drawn under two clips.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <cassert>

namespace platform::render {

void DrawList::AddQuad(DrawSource source, const Quad& quad) {
    auto* batch = commands_.empty() ? nullptr : std::get_if<QuadBatch>(&commands_.back());
    // Quads also need an equal source to share a batch, so sources A, A, B, A give three batches;
    // merging the last A into the first would draw it before B.
    if (!batch || !(batch->source == source)) {
        commands_.emplace_back(QuadBatch{source, {}});
        batch = &std::get<QuadBatch>(commands_.back());
    }
    batch->quads.push_back(quad);
    ++quadCount_;
}

void DrawList::AddShape(const Shape& shape) {
    // The comparisons are negated so that a NaN size or opacity is rejected too.
    if (!(shape.rect.width > 0) || !(shape.rect.height > 0) || !(shape.opacity > 0)) return;
    if (shape.top.a == 0 && shape.bottom.a == 0 && (shape.borderWidth <= 0 || shape.border.a == 0)) return;
    auto* batch = commands_.empty() ? nullptr : std::get_if<ShapeBatch>(&commands_.back());
    if (!batch) {
        commands_.emplace_back(ShapeBatch{});
        batch = &std::get<ShapeBatch>(commands_.back());
    }
    batch->shapes.push_back(shape);
    ++shapeCount_;
}

void DrawList::AddGlyph(const GlyphQuad& glyph) {
    auto* batch = commands_.empty() ? nullptr : std::get_if<GlyphBatch>(&commands_.back());
    if (!batch) {
        commands_.emplace_back(GlyphBatch{});
        batch = &std::get<GlyphBatch>(commands_.back());
    }
    batch->glyphs.push_back(glyph);
    ++glyphCount_;
}

// The stored clip is already cut by the one outside it, so the top of the stack alone is the clip
// in force.
void DrawList::PushClip(const Rect& screenRect) {
    Rect r = screenRect;
    if (!clips_.empty()) {
        const Rect& outer = clips_.back();
        float x0 = std::max(r.xMin(), outer.xMin()), y0 = std::max(r.yMin(), outer.yMin());
        float x1 = std::min(r.xMax(), outer.xMax()), y1 = std::min(r.yMax(), outer.yMax());
        // The far edges are kept from falling below the near ones: an outer x of 0..100 and an
        // inner of 150..200 give 150..150, an empty clip, instead of a negative width.
        r = Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
    }
    clips_.push_back(r);
    commands_.emplace_back(ClipChange{true, r});
}

void DrawList::PopClip() {
    assert(!clips_.empty() && "PopClip without a PushClip");
    if (clips_.empty()) return;
    clips_.pop_back();
    commands_.emplace_back(clips_.empty() ? ClipChange{} : ClipChange{true, clips_.back()});
}

void DrawList::Clear() {
    commands_.clear();
    clips_.clear();
    quadCount_ = 0;
    shapeCount_ = 0;
    glyphCount_ = 0;
}

}  // namespace platform::render
