/*
 * Keeps a label's layout and its mesh of character corners, and rebuilds them only when an input
 * differs from the last build. Drawing asks GetLayout, which compares the present text, settings
 * and font generation with the recorded ones and calls ForceMeshUpdate if needed; that lays out
 * the text, records the inputs and builds the mesh. Comparison is needed because the public fields
 * can change without a setter call. Preferred sizes have a separate cache.
 */
#include "platform/ui/text.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/render/ui_geometry.h"
#include "platform/ui/font_metrics.h"
#include "platform/ui/mesh_modifier.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_draw.h"

namespace platform::ui {
namespace {

// A setting that affects the layout has to be compared here, or changing it would leave the old
// layout on screen.
bool SameSettings(const TextLayoutSettings& a, const TextLayoutSettings& b) {
    return a.fontSize == b.fontSize && a.fontStyle == b.fontStyle && a.alignment == b.alignment &&
           a.richText == b.richText && a.horizontalOverflow == b.horizontalOverflow &&
           a.verticalOverflow == b.verticalOverflow && a.lineSpacing == b.lineSpacing &&
           a.bestFit == b.bestFit && a.minSize == b.minSize && a.maxSize == b.maxSize && a.color == b.color &&
           a.areaMin == b.areaMin && a.areaSize == b.areaSize;
}

}  // namespace

void Text::SetText(std::string text) {
    // Setting the same text again costs no layout. For new text the mesh is not touched here;
    // Stale notices the difference at the next GetLayout.
    if (text == text_) return;
    text_ = std::move(text);
    SetLayoutDirty();
}

void Text::SetFontSize(int size) {
    size = std::max(size, 0);
    if (size == fontSize_) return;
    fontSize_ = size;
    SetLayoutDirty();
}

TextLayoutSettings Text::Settings(const Rect& rect) const {
    TextLayoutSettings s;
    s.fontSize = static_cast<float>(fontSize_);
    s.fontStyle = fontStyle;
    s.alignment = alignment;
    s.richText = supportRichText;
    s.horizontalOverflow = horizontalOverflow;
    s.verticalOverflow = verticalOverflow;
    s.lineSpacing = lineSpacing;
    s.bestFit = resizeTextForBestFit;
    s.minSize = resizeTextMinSize;
    s.maxSize = resizeTextMaxSize;
    // As a constant it also keeps a change of label colour from making the layout stale.
    s.color = Color32(255, 255, 255, 255);  // the label's own colour is applied when drawing
    s.areaMin = rect.min();
    s.areaSize = rect.size();
    return s;
}

bool Text::Stale(const TextLayoutSettings& settings) const {
    return !haveLayout_ || laidOutGeneration_ != FontMetricsGeneration() || laidOutText_ != text_ ||
           !SameSettings(settings, laidOutWith_);
}

const TextLayout& Text::GetLayout() {
    TextLayoutSettings s = Settings(rectTransform().GetRect());
    if (Stale(s)) ForceMeshUpdate();
    return layout_;
}

void Text::ForceMeshUpdate() {
    TextLayoutSettings s = Settings(rectTransform().GetRect());
    layout_ = LayoutText(text_, s, CurrentFontMetrics());
    laidOutWith_ = s;
    laidOutText_ = text_;
    laidOutGeneration_ = FontMetricsGeneration();
    haveLayout_ = true;
    // Comes after the inputs are recorded, so a modifier that calls GetLayout finds a current
    // layout and does not start another rebuild.
    BuildMesh();
}

void Text::BuildMesh() {
    mesh_.clear();
    // Invisible characters get their four corners too, which keeps character k at index 4k.
    mesh_.reserve(layout_.characters.size() * 4);
    for (const LaidOutCharacter& c : layout_.characters) {
        mesh_.emplace_back(c.bottomLeft.x, c.bottomLeft.y, 0.f);
        mesh_.emplace_back(c.bottomLeft.x, c.topRight.y, 0.f);
        mesh_.emplace_back(c.topRight.x, c.topRight.y, 0.f);
        mesh_.emplace_back(c.topRight.x, c.bottomLeft.y, 0.f);
    }
    std::vector<IMeshModifier*> modifiers;
    for (std::size_t i = 0; i < gameObject().ComponentCount(); ++i) {
        Component& c = gameObject().ComponentAt(i);
        if (auto* m = dynamic_cast<IMeshModifier*>(&c); m && c.Enabled()) modifiers.push_back(m);
    }
    if (modifiers.empty() || layout_.characters.empty()) return;
    // Modifiers work on a triangle list: bl, tl, tr, tr, br, bl per character.
    std::vector<UiVertex> stream;
    stream.reserve(layout_.characters.size() * 6);
    for (std::size_t i = 0; i < layout_.characters.size(); ++i) {
        const Vector3* q = &mesh_[i * 4];
        Color32 col = layout_.characters[i].color;
        // Corners 0 to 3 are bottom-left, top-left, top-right and bottom-right.
        for (int k : {0, 1, 2, 2, 3, 0}) stream.push_back({q[k], col});
    }
    // Each modifier receives what the one before it left, in component order.
    for (IMeshModifier* m : modifiers) m->ModifyMesh(stream);
    if (stream.size() != layout_.characters.size() * 6)
        return;  // a modifier broke the shape: keep the plain mesh
    for (std::size_t i = 0; i < layout_.characters.size(); ++i) {
        // Entries 3 and 5 repeat the top-right and bottom-left corners, so 0, 1, 2 and 4 are
        // enough: character 1 takes stream entries 6, 7, 8 and 10 into mesh 4 to 7. Only positions
        // are read back.
        mesh_[i * 4 + 0] = stream[i * 6 + 0].position;
        mesh_[i * 4 + 1] = stream[i * 6 + 1].position;
        mesh_[i * 4 + 2] = stream[i * 6 + 2].position;
        mesh_[i * 4 + 3] = stream[i * 6 + 4].position;
    }
}

Vector2 Text::MeasurePreferred() const {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    Rect rect = rt ? rt->GetRect() : Rect();
    TextLayoutSettings s = Settings(rect);
    // A label that does not wrap passes 0, so resizing its rectangle does not cause a new
    // measurement.
    float width = horizontalOverflow == HorizontalWrapMode::Wrap ? rect.width : 0.f;
    // The area is cleared before the comparison, so merely moving the label keeps the cached size.
    s.areaMin = Vector2::zero;
    s.areaSize = Vector2::zero;  // not part of a preferred size
    Preferred& p = preferred_;
    if (p.generation != FontMetricsGeneration() || p.text != text_ || p.width != width ||
        !SameSettings(p.settings, s)) {
        p = {text_, s, width, FontMetricsGeneration(),
             PreferredTextSize(text_, s, CurrentFontMetrics(), width)};
    }
    return p.size;
}

float Text::PreferredWidth() const { return MeasurePreferred().x; }
float Text::PreferredHeight() const { return MeasurePreferred().y; }

void Text::Draw(UiDrawContext& ctx) {
    // Must come before mesh_ is used, since it may rebuild it; corners moved by an effect survive
    // if nothing was stale.
    const TextLayout& layout = GetLayout();
    Color32 color = render::Modulate(Color32(color_), Color32(tint_));
    DrawLaidOutText(ctx, layout, &mesh_, color, true);
}

}  // namespace platform::ui
