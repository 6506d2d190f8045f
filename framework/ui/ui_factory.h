#pragma once
// Tolm::Ui: the themed widget factory. Screens build their layouts from these helpers and name
// theme styles (kind variations, text styles); colours and sizes come from the theme.
//
// Each helper adds a child of `parent` with centred anchors and the theme's natural size for its
// kind; place it with the returned rectangle (SetAnchoredPosition, SetSizeDelta, anchors).
//
//     auto* panel = Tolm::Ui::Panel(root, "popup");
//     Tolm::Ui::Label(panel, "Daily reward", "title");
//     auto play = Tolm::Ui::MakeButton(panel, "Play", "primary");
//     play.button->onClick.AddListener([] { StartBattle(); });

#include <string>
#include <string_view>

#include "framework/ui/card_view.h"
#include "platform/math/vector2.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style_box_graphic.h"
#include "platform/ui/text.h"

namespace Tolm::Ui {

using platform::Transform;
using platform::Vector2;
using platform::ui::RectTransform;
using platform::ui::StyleBoxGraphic;
using platform::ui::Text;
using platform::ui::TextAnchor;

// A child rectangle of `parent`, `size` large, in the middle of it (centred anchors), whatever
// the parent's pivot.
RectTransform* Rect(Transform* parent, std::string name, Vector2 size);
// Places `rect` with its top-left corner `topLeft` units right of and below its parent's top-left.
void PlaceAt(RectTransform* rect, Vector2 topLeft);
// The same with a new size.
void PlaceAt(RectTransform* rect, Vector2 topLeft, Vector2 size);
// The rectangle of a component's object.
RectTransform* RectOf(const platform::Component* component);
// Stretches `rect` over its parent, `inset` units inside each edge.
void Stretch(RectTransform* rect, float inset = 0);
// A theme constant (spacing, radii, sizes) of the current theme.
float Constant(std::string_view name);

// The screen's background: the "screen" style stretched over `parent`, not a pointer target.
StyleBoxGraphic* Background(Transform* parent);
// A panel box ("panel" style with `variation`).
StyleBoxGraphic* Panel(Transform* parent, std::string_view variation = {}, std::string name = "Panel");
// Any style box: `kind` with `variation`.
StyleBoxGraphic* Box(Transform* parent, std::string_view kind, std::string_view variation = {},
                     std::string name = "Box");

// A label in the named text style, filling its rectangle (which starts one line high).
Text* Label(Transform* parent, std::string text, std::string_view textStyle = "body",
            TextAnchor alignment = TextAnchor::MiddleCenter, std::string name = "Label");
// Keeps `label`'s text on one line, shrunk (down to half its size) to the label's width rather
// than wrapped letter by letter or cut: a word that must read whole (a price, a title, "FIGHT").
void FitOnOneLine(Text* label);
// Gives an existing label the named text style.
void ApplyTextStyle(Text* label, std::string_view textStyle);

// A picture by sprite name (icon table name or card icon address), aspect kept.
platform::ui::Image* Icon(Transform* parent, const std::string& spriteName, float size = 0, std::string name = "Icon");

struct ButtonView {
    RectTransform* rect = nullptr;
    platform::ui::Button* button = nullptr;
    StyleBoxGraphic* box = nullptr;
    Text* label = nullptr;
};
// A button with a label: "button" style with `variation` ("primary", "secondary", "danger",
// "success", "ghost", "icon"); pressed, hovered, disabled and selected looks come from the theme.
ButtonView MakeButton(Transform* parent, std::string text, std::string_view variation = {},
                      std::string name = "Button");

struct ProgressBarView {
    RectTransform* rect = nullptr;
    StyleBoxGraphic* track = nullptr;
    RectTransform* fill = nullptr;
    StyleBoxGraphic* fillBox = nullptr;
    Text* label = nullptr;  // centred on the bar; empty until set
    // Shows `fraction` (clamped to 0..1) of the bar filled.
    void SetValue(float fraction) const;
};
// A progress bar: "bar" track, "bar_fill" with `fillVariation` ("accent", "gold", "gem", "xp"...).
ProgressBarView MakeProgressBar(Transform* parent, float fraction, std::string_view fillVariation = {},
                                std::string name = "ProgressBar");

struct BadgeView {
    RectTransform* rect = nullptr;
    StyleBoxGraphic* box = nullptr;
    Text* label = nullptr;
};
// A small round badge with a number or short word ("badge" style with `variation`), as wide as
// its text needs.
BadgeView MakeBadge(Transform* parent, std::string text, std::string_view variation = {}, std::string name = "Badge");

struct TabView {
    ButtonView view;
    // Switches between the "tab" look and its "selected" variation.
    void SetSelected(bool selected) const;
};
TabView MakeTab(Transform* parent, std::string text, bool selected, std::string name = "Tab");

// A card view (frame by rarity, portrait, stars, name, final attack and health), card-sized.
CardView* MakeCard(Transform* parent, const CardViewData& data, std::string name = "Card");

}  // namespace Tolm::Ui
