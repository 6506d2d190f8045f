/*
 * Assembles themed UI pieces from platform components and returns pointers to them. Rect makes the
 * placed rectangle on which Panel, Label and MakeButton add their graphics, and Stretch ties a
 * rectangle to its parent's edges instead. MakeButton combines them all: a styled box, a button
 * and a stretched label. No state is kept between calls.
 */
#include "services/ui/kit_ui.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/theme.h"
#include "services/ui/overlay_canvas.h"

namespace KitUi {

using platform::ui::RectTransform;
using platform::ui::Theme;

platform::ui::RectTransform* OverlayCanvas(std::string name, int order) {
    RectTransform* root = RectTransform::Create(std::move(name));
    auto* canvas = root->gameObject().AddComponent<platform::ui::Canvas>();
    canvas->sortingOrder = order;
    auto* scaler = root->gameObject().AddComponent<platform::ui::CanvasScaler>();
    // Sizes and offsets passed to the other functions are in these reference units, not in device
    // pixels.
    scaler->referenceResolution = {540.f, 960.f};
    scaler->matchWidthOrHeight = ::OverlayCanvas::Match();
    return root;
}

platform::ui::RectTransform* OverlayCanvas(std::string name) {
    RectTransform* root = OverlayCanvas(std::move(name), ::OverlayCanvas::Order());
    // The leading :: is required, as the plain name finds these functions instead of the component
    // class. The Canvas must already be on the object: if the component applies its settings
    // before _canvasUI is assigned, it falls back to the canvas beside it, which is this same one.
    root->gameObject().AddComponent<::OverlayCanvas>()->_canvasUI = root->gameObject().GetComponent<platform::ui::Canvas>();
    return root;
}

// Sets no anchors and keeps those from Create. The size delta equals the real size only while the
// anchors coincide.
RectTransform* Rect(platform::Transform* parent, std::string name, platform::Vector2 size, platform::Vector2 offset) {
    RectTransform* rt = RectTransform::Create(std::move(name), parent);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(offset);
    return rt;
}

void Stretch(RectTransform* rect, float inset) {
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetAnchoredPosition({0, 0});
    // With the anchors at opposite corners the size delta is the difference from the parent's
    // size: an inset of 8 gives -16, so a 200 x 60 parent leaves 184 x 44.
    rect->SetSizeDelta({-2 * inset, -2 * inset});
}

// Takes no size, because the stretched anchors make it follow the parent when that changes.
platform::ui::StyleBoxGraphic* Dimmer(platform::Transform* parent) {
    RectTransform* rt = RectTransform::Create("Dimmer", parent);
    Stretch(rt);
    auto* box = rt->gameObject().AddComponent<platform::ui::StyleBoxGraphic>();
    box->SetStyle("panel", "overlay");
    return box;
}

platform::ui::StyleBoxGraphic* Panel(platform::Transform* parent, std::string_view variation, platform::Vector2 size,
                                     platform::Vector2 offset, std::string name) {
    auto* box = Rect(parent, std::move(name), size, offset)->gameObject().AddComponent<platform::ui::StyleBoxGraphic>();
    box->SetStyle("panel", std::string(variation));
    return box;
}

platform::ui::Text* Label(platform::Transform* parent, std::string text, std::string_view textStyle,
                          platform::Vector2 size, platform::Vector2 offset, std::string name) {
    auto* label = Rect(parent, std::move(name), size, offset)->gameObject().AddComponent<platform::ui::Text>();
    label->SetText(std::move(text));
    label->alignment = platform::ui::TextAnchor::MiddleCenter;
    // Lets a tap on the words reach what lies beneath, such as the box of a button.
    label->raycastTarget = false;
    label->horizontalOverflow = platform::ui::HorizontalWrapMode::Wrap;
    const platform::ui::TextStyle& style = Theme::Current().GetTextStyle(textStyle);
    label->SetColor(platform::Color(style.color));
    label->SetFontSize(static_cast<int>(std::lround(style.size)));
    label->fontStyle = style.fontStyle;
    // A text longer than its place shrinks to fit rather than being cut.
    label->verticalOverflow = platform::ui::VerticalWrapMode::Truncate;
    label->resizeTextForBestFit = true;
    label->resizeTextMaxSize = label->FontSize();
    // Must follow SetFontSize, as both limits derive from it. The lower one is three fifths of the
    // size but at least 10: 30 gives 18, while 16 gives 9 and is raised to 10.
    label->resizeTextMinSize = std::max(10, label->FontSize() * 3 / 5);
    return label;
}

ButtonView MakeButton(platform::Transform* parent, std::string text, std::string_view variation, platform::Vector2 size,
                      platform::Vector2 offset, std::string name) {
    ButtonView view;
    view.rect = Rect(parent, std::move(name), size, offset);
    view.box = view.rect->gameObject().AddComponent<platform::ui::StyleBoxGraphic>();
    view.box->SetStyle("button", std::string(variation));
    view.button = view.rect->gameObject().AddComponent<platform::ui::Button>();
    // The style box shows the states; the selectable's tint stays white.
    auto& colors = view.button->colors;
    colors.normalColor = colors.highlightedColor = colors.pressedColor = colors.selectedColor = colors.disabledColor =
        platform::Color::white;
    // Read after SetStyle, since the label's text style and margin come from the box that the
    // variation selects.
    const platform::ui::StyleBox& box = view.box->CurrentBox();
    view.label = Label(view.rect, std::move(text), box.textStyle.empty() ? "button" : box.textStyle, size, {}, "Label");
    // Replaces the fixed size given to Label, so the text keeps the margin inside the button: a
    // margin of 12 in a 200 x 60 button leaves 176 x 36.
    Stretch(view.label->gameObject().GetComponent<RectTransform>(), box.contentMargin);
    view.box->label = view.label;
    return view;
}

}  // namespace KitUi
