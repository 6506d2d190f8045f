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

StyleState StyleBoxGraphic::CurrentState() const {
    const Selectable* control = gameObject().GetComponent<Selectable>();
    if (!control) return state;
    switch (control->CurrentSelectionState()) {
        case Selectable::SelectionState::Normal: return StyleState::Normal;
        case Selectable::SelectionState::Highlighted: return StyleState::Hover;
        case Selectable::SelectionState::Pressed: return StyleState::Pressed;
        case Selectable::SelectionState::Selected: return StyleState::Focus;
        case Selectable::SelectionState::Disabled: return StyleState::Disabled;
    }
    return state;
}

const StyleBox& StyleBoxGraphic::CurrentBox() const {
    return Theme::Current().GetStyle(kind_, CurrentState(), variation_);
}

void StyleBoxGraphic::RemapReferences(const CloneMap& map) { map.Remap(label); }

void StyleBoxGraphic::Draw(UiDrawContext& ctx) {
    const StyleBox& box = CurrentBox();
    if (Text* text = label.Get(); text && !box.textStyle.empty()) {
        const TextStyle& style = Theme::Current().GetTextStyle(box.textStyle);
        text->SetColor(Color(style.color));
        text->SetFontSize(static_cast<int>(style.size));
        text->fontStyle = style.fontStyle;
    }
    Rect rect = rectTransform().GetRect();
    if (rect.width <= 0 || rect.height <= 0) return;
    const Color32 tint = render::Modulate(Color32(color_), Color32(tint_), ctx.alpha);
    if (tint.a == 0) return;

    // First look: the backend's rounded panel, tinted by the box's colours.
    float radius = std::min({box.cornerRadius, rect.width * 0.5f, rect.height * 0.5f});
    float border[4] = {radius, radius, radius, radius};
    float borderUv[4] = {render::kPanelCornerUv, render::kPanelCornerUv, render::kPanelCornerUv,
                         render::kPanelCornerUv};
    auto panel = [&](Rect r, Color32 color) {
        render::AddSliced(ctx.list, radius > 0 ? render::DrawSource::Panel() : render::DrawSource::Solid(),
                          ctx.toScreen, r, Rect(0, 0, 1, 1), border, borderUv, render::Modulate(color, tint));
    };
    if (box.HasShadow()) {
        Rect s = rect;
        s.x += box.shadowOffset.x;
        s.y += box.shadowOffset.y;
        panel(s, box.shadowColor);
    }
    Color32 fill = box.gradient ? Color32::Lerp(box.gradientTop, box.gradientBottom, 0.5f) : box.background;
    if (box.HasBorder()) {
        panel(rect, box.borderColor);
        float w = box.borderWidth;
        rect = Rect(rect.x + w, rect.y + w, std::max(0.f, rect.width - 2 * w), std::max(0.f, rect.height - 2 * w));
    }
    panel(rect, fill);
}

}  // namespace platform::ui
