/*
 * Draws a themed box and passes the theme's text style on to an optional label. Draw asks for the
 * box anew each time, and the box depends on the state found at that moment, so a change of theme
 * or control state needs no notification. The label is styled first, then the shadow is added,
 * then the fill with its border.
 */
#include "platform/ui/style_box_graphic.h"

#include <algorithm>

#include "platform/clone_map.h"
#include "platform/game_object.h"
#include "platform/render/draw_list.h"
#include "platform/render/ui_geometry.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace platform::ui {

void StyleBoxGraphic::SetStyle(std::string kind, std::string variation) {
    kind_ = std::move(kind);
    variation_ = std::move(variation);
}

// The override wins over the control, and the control over the plain `state` field.
StyleState StyleBoxGraphic::CurrentState() const {
    if (overrideState) return *overrideState;
    const Selectable* control = gameObject().GetComponent<Selectable>();
    if (!control) return state;
    switch (control->CurrentSelectionState()) {
        case Selectable::SelectionState::Normal: return StyleState::Normal;
        case Selectable::SelectionState::Highlighted: return StyleState::Hover;
        case Selectable::SelectionState::Pressed: return StyleState::Pressed;
        case Selectable::SelectionState::Selected: return StyleState::Focus;
        case Selectable::SelectionState::Disabled: return StyleState::Disabled;
    }
    // Reached only by a selection value not listed above.
    return state;
}

const StyleBox& StyleBoxGraphic::CurrentBox() const {
    return Theme::Current().GetStyle(kind_, CurrentState(), variation_);
}

void StyleBoxGraphic::RemapReferences(const CloneMap& map) { map.Remap(label); }

void StyleBoxGraphic::Draw(UiDrawContext& ctx) {
    const StyleBox& box = CurrentBox();
    // Done before the early returns below, so the label follows the state even when the box itself
    // is empty or fully transparent.
    if (Text* text = label.Get(); text && !box.textStyle.empty()) {
        const TextStyle& style = Theme::Current().GetTextStyle(box.textStyle);
        text->SetColor(Color(style.color));
        // The fraction is cut off: a style size of 18.6 gives 18.
        text->SetFontSize(static_cast<int>(style.size));
        // Best fit chooses within a range, so the style's size becomes its upper end.
        if (text->resizeTextForBestFit) text->resizeTextMaxSize = static_cast<int>(style.size);
        text->fontStyle = style.fontStyle;
    }
    Rect rect = rectTransform().GetRect();
    if (rect.width <= 0 || rect.height <= 0) return;
    const Color32 tint = render::Modulate(Color32(color_), Color32(tint_));
    if (tint.a == 0 || ctx.alpha <= 0) return;

    // Capped at half the shorter side: a 100 x 20 box with radius 16 gets 10, which makes its ends
    // half circles.
    const float radius = std::min({box.cornerRadius, rect.width * 0.5f, rect.height * 0.5f});
    if (box.HasShadow()) {
        Rect caster = rect;
        caster.x += box.shadowOffset.x;
        caster.y += box.shadowOffset.y;
        render::Shape shadow = render::Shape::Shadow(caster, radius, render::Modulate(box.shadowColor, tint),
                                                     box.shadowSize);
        shadow.opacity = ctx.alpha;
        // Under an opaque, unfaded box only the shadow's rim shows.
        const bool opaque = tint.a == 255 && ctx.alpha >= 1 &&
                            (box.gradient ? box.gradientTop.a == 255 && box.gradientBottom.a == 255
                                          : box.background.a == 255);
        // The hole is the box's own rectangle, not the shifted caster, since that is the area the
        // box covers. A translucent box gets no hole, because the shadow shows through it.
        if (opaque) shadow.cutout = rect;
        render::AddShape(ctx.list, ctx.toScreen, shadow);
    }
    render::Shape shape = box.gradient
                              ? render::Shape::Gradient(rect, render::Modulate(box.gradientTop, tint),
                                                        render::Modulate(box.gradientBottom, tint), radius)
                              : render::Shape::RoundedRect(rect, radius, render::Modulate(box.background, tint));
    // WithBorder returns a new shape, so its result has to be assigned.
    if (box.HasBorder()) shape = shape.WithBorder(render::Modulate(box.borderColor, tint), box.borderWidth);
    shape.opacity = ctx.alpha;
    render::AddShape(ctx.list, ctx.toScreen, shape);
}

}  // namespace platform::ui
