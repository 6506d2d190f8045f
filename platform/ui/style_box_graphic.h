#pragma once
// StyleBoxGraphic: a graphic that draws a theme style box (fill or gradient, border, round
// corners, soft shadow) of a widget kind and variation in its rectangle.
//
// The state comes from a selectable control on the same object (a button's pressed, hovered,
// disabled or selected look), else from `state`. The graphic's colour multiplies the box (white
// keeps the theme's colours). When the box names a text style, the `label` (if set) takes its
// size, colour and weight, so a disabled button's text greys with it.
//
//     auto* box = rt->gameObject().AddComponent<StyleBoxGraphic>();
//     box->SetStyle("button", "danger");

#include <optional>
#include <string>

#include "platform/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/theme.h"

namespace platform::ui {

class Text;

class StyleBoxGraphic : public Graphic {
public:
    // Used when no selectable on the object gives a state.
    StyleState state = StyleState::Normal;
    // Shown instead of any control's state (style samplers, tutorial highlights).
    std::optional<StyleState> overrideState;
    // Follows the box's text style (optional).
    Ref<Text> label;

    void SetStyle(std::string kind, std::string variation = {});
    const std::string& Kind() const { return kind_; }
    const std::string& Variation() const { return variation_; }
    // The state drawn now.
    StyleState CurrentState() const;
    // The box drawn now, from the current theme.
    const StyleBox& CurrentBox() const;

    void Draw(UiDrawContext& context) override;
    void RemapReferences(const CloneMap& map) override;

private:
    std::string kind_ = "panel";
    std::string variation_;
};

}  // namespace platform::ui
