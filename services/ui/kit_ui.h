#pragma once
// KitUi: the few themed pieces the services kit's own popups are built of (an overlay canvas, a
// dimmer, a panel, a label, a button). The kit stands on the platform alone, so it cannot use the
// framework's widget factory; these take their looks from the same theme (platform/ui/theme.h)
// and name the same styles, so kit popups look like the game's.
//
//   platform::ui::RectTransform* root = KitUi::OverlayCanvas("InternetCheckerPopup");
//   auto* panel = KitUi::Panel(root, "popup");
//   KitUi::ButtonView close = KitUi::MakeButton(panel, "Close", "secondary");

#include <string>
#include <string_view>

#include "platform/math/vector2.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style_box_graphic.h"
#include "platform/ui/text.h"

namespace KitUi {

// A screen-space canvas drawn above the game's (sorting order `order`), 540 x 960 reference
// units, matching the side OverlayCanvas::Match gives for the device.
platform::ui::RectTransform* OverlayCanvas(std::string name, int order);
// The same carrying an OverlayCanvas: the kit's setting OVERLAY_CANVAS_ORDER is its order. The
// root of a kit popup.
platform::ui::RectTransform* OverlayCanvas(std::string name);
// A child rectangle with centred anchors, `size` large, its centre `offset` from the parent's.
platform::ui::RectTransform* Rect(platform::Transform* parent, std::string name, platform::Vector2 size,
                                  platform::Vector2 offset = {});
// Stretches `rect` over its parent, `inset` inside each edge.
void Stretch(platform::ui::RectTransform* rect, float inset = 0);
// The theme's "overlay" panel over the whole parent: it also catches taps meant for the game below.
platform::ui::StyleBoxGraphic* Dimmer(platform::Transform* parent);
// A "panel" box with `variation`.
platform::ui::StyleBoxGraphic* Panel(platform::Transform* parent, std::string_view variation, platform::Vector2 size,
                                     platform::Vector2 offset = {}, std::string name = "Panel");
// A label in the named text style, `size` large.
platform::ui::Text* Label(platform::Transform* parent, std::string text, std::string_view textStyle,
                          platform::Vector2 size, platform::Vector2 offset = {}, std::string name = "Label");

struct ButtonView {
    platform::ui::RectTransform* rect = nullptr;
    platform::ui::Button* button = nullptr;
    platform::ui::StyleBoxGraphic* box = nullptr;
    platform::ui::Text* label = nullptr;
};
// A "button" box with `variation` and its label; the theme gives its states' looks.
ButtonView MakeButton(platform::Transform* parent, std::string text, std::string_view variation, platform::Vector2 size,
                      platform::Vector2 offset = {}, std::string name = "Button");

}  // namespace KitUi
