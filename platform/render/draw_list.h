#pragma once
// DrawList: one frame's drawing as plain data: textured quads, flat shapes (rounded rectangles,
// circles, gradients, soft shadows), text glyphs and clip rectangles, in screen pixels (origin
// lower left, y up), in drawing order.
//
// The canvas renderer fills it from the UI (and the world pass from the scene); a backend draws it:
// the SDL backend on screen or offscreen, the null backend not at all. Tests read it to check what
// would be drawn without any pixels. Consecutive quads from the same source are kept in one batch.
//
//     DrawList list;
//     list.AddQuad(DrawSource::Solid(), corners);  // bottom-left, top-left, top-right, bottom-right
//     list.AddShape(Shape::RoundedRect(rect, 12, panelColor));
//     list.PushClip(viewportRect); list.AddGlyph(glyph); list.PopClip();
// Nine-sliced textures are quads (render::AddSliced in ui_geometry.h).

#include <array>
#include <cstddef>
#include <variant>
#include <vector>

#include "platform/math/color32.h"
#include "platform/math/rect.h"
#include "platform/math/vector2.h"
#include "platform/ui/font_metrics.h"

namespace platform {
class Texture;
}

namespace platform::render {

// The placeholder panel: a white rounded square the backend makes, drawn nine-sliced and tinted.
// Its uv border is kPanelCornerUv on each side; drawn, its corners are kPanelCornerPixels screen
// pixels, the size they have in the panel picture, so they are never stretched.
inline constexpr float kPanelCornerUv = 0.25f;
inline constexpr float kPanelCornerPixels = 16.f;

struct DrawSource {
    enum class Kind : unsigned char { Solid, Texture, Panel };
    Kind kind = Kind::Solid;
    const Texture* texture = nullptr;  // for Kind::Texture; must outlive the frame's drawing

    static DrawSource Solid() { return {}; }
    static DrawSource Panel() { return {Kind::Panel, nullptr}; }
    static DrawSource Of(const Texture* t) { return {Kind::Texture, t}; }
    friend bool operator==(const DrawSource&, const DrawSource&) = default;
};

struct DrawVertex {
    Vector2 position;  // screen pixels
    Vector2 uv;        // 0..1 across the source, v up
    Color32 color;
};

using Quad = std::array<DrawVertex, 4>;  // bottom-left, top-left, top-right, bottom-right

struct QuadBatch {
    DrawSource source;
    std::vector<Quad> quads;
};

struct GlyphQuad {
    char32_t codepoint = 0;
    float pixelSize = 0;  // em height on screen
    ui::FontStyle style = ui::FontStyle::Normal;
    std::array<Vector2, 4> corners;  // bottom-left, top-left, top-right, bottom-right, screen pixels
    Color32 color;
};

struct GlyphBatch {
    std::vector<GlyphQuad> glyphs;
};

// A flat shape with smooth (anti-aliased) edges: a rounded rectangle, a circle when its radius is
// half its smaller side, filled flat or with a vertical gradient, with an optional border inside
// its edge. With `softness` the whole shape fades out over that many pixels on each side of its
// edge: a soft drop shadow. The backend rasterises each look and size once and reuses it.
struct Shape {
    Rect rect;                // screen pixels, upright (for a shadow: the caster's rectangle, moved)
    float radius = 0;         // corner radius in pixels (clamped to half the smaller side)
    Color32 top, bottom;      // fill colour at the top and the bottom edge (equal: a flat fill)
    Color32 border;           // drawn `borderWidth` pixels wide inside the edge
    float borderWidth = 0;
    float softness = 0;       // 0: a crisp edge
    float opacity = 1;        // fade (canvas groups), applied when drawn
    // Left out: a rounded rectangle (of `radius`) that an opaque box drawn on top covers, so a
    // shadow costs only its visible rim. Empty: nothing is left out.
    Rect cutout;

    static Shape RoundedRect(const Rect& rect, float radius, Color32 fill) {
        return {rect, radius, fill, fill, {}, 0, 0, 1, {}};
    }
    static Shape Gradient(const Rect& rect, Color32 top, Color32 bottom, float radius = 0) {
        return {rect, radius, top, bottom, {}, 0, 0, 1, {}};
    }
    static Shape Circle(Vector2 centre, float radius, Color32 fill) {
        return {Rect(centre.x - radius, centre.y - radius, 2 * radius, 2 * radius), radius, fill, fill, {}, 0, 0, 1, {}};
    }
    static Shape Shadow(const Rect& rect, float radius, Color32 color, float size) {
        return {rect, radius, color, color, {}, 0, size, 1, {}};
    }
    Shape WithBorder(Color32 color, float width) const {
        Shape s = *this;
        s.border = color;
        s.borderWidth = width;
        return s;
    }
    friend bool operator==(const Shape&, const Shape&) = default;
};

struct ShapeBatch {
    std::vector<Shape> shapes;
};

// The clip in force from here on: `rect` when active (possibly empty: nothing shows), else none.
// PushClip and PopClip both record the clip that results from them.
struct ClipChange {
    bool active = false;
    Rect rect;  // screen pixels
};

using DrawCommand = std::variant<QuadBatch, ShapeBatch, GlyphBatch, ClipChange>;

class DrawList {
public:
    void AddQuad(DrawSource source, const Quad& quad);
    // Shapes with nothing to show (empty, or transparent throughout) are left out.
    void AddShape(const Shape& shape);
    void AddGlyph(const GlyphQuad& glyph);
    // Drawing inside [push, pop) is limited to `screenRect` (and any outer clip).
    void PushClip(const Rect& screenRect);
    void PopClip();
    // The clip in force, if any.
    const Rect* CurrentClip() const { return clips_.empty() ? nullptr : &clips_.back(); }

    const std::vector<DrawCommand>& Commands() const { return commands_; }
    std::size_t QuadCount() const { return quadCount_; }
    std::size_t ShapeCount() const { return shapeCount_; }
    std::size_t GlyphCount() const { return glyphCount_; }
    void Clear();

private:
    std::vector<DrawCommand> commands_;
    std::vector<Rect> clips_;
    std::size_t quadCount_ = 0;
    std::size_t shapeCount_ = 0;
    std::size_t glyphCount_ = 0;
};

}  // namespace platform::render
