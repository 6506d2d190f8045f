/*
 * Builds themed widgets in code: an object is created under a parent, given its components, then
 * styled and sized from the current theme. Rect is the base for boxes, labels and icons, and
 * buttons, progress bars and badges are put together from those pieces and returned as small
 * structs of pointers. A tab is a button given another style and size. Styles and constants are
 * read while a widget is built, so the theme must be set up first. Order matters inside the
 * builders: a box's style is set before its margin or text style is read.
 */
#include "framework/ui/ui_factory.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/ui/theme.h"

namespace Tolm::Ui {

using platform::ui::StyleState;
using platform::ui::Theme;

namespace {

// A Selectable tints its graphic per state; themed controls show their state through the style
// box instead, so the tint stays white.
void KeepUntinted(platform::ui::Selectable& control) {
    control.colors.normalColor = control.colors.highlightedColor = control.colors.pressedColor =
        control.colors.selectedColor = control.colors.disabledColor = platform::Color::white;
}

// Room for one line at 1.3 times the font size, rounded up: size 24 gives 31.2 and so 32.
float LineHeight(std::string_view textStyle) {
    return std::ceil(Theme::Current().GetTextStyle(textStyle).size * 1.3f);
}

}  // namespace

// The size is a plain width and height only while the anchors coincide. Once Stretch has spread
// them, the size delta is a difference from the parent's size instead.
RectTransform* Rect(Transform* parent, std::string name, Vector2 size) {
    RectTransform* rt = RectTransform::Create(std::move(name), parent);
    rt->SetSizeDelta(size);
    // A new child sits at its parent's pivot; factory widgets start at their anchor (the middle).
    rt->SetAnchoredPosition({0, 0});
    return rt;
}

// Takes y downwards from the parent's top edge, while anchored positions count upwards, hence the
// changed sign: {10, 20} becomes {10, -20}. With anchor and pivot both in the top left corner, a
// later change of size grows the rect right and down and leaves that corner in place.
void PlaceAt(RectTransform* rect, Vector2 topLeft) {
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({topLeft.x, -topLeft.y});
}

void PlaceAt(RectTransform* rect, Vector2 topLeft, Vector2 size) {
    PlaceAt(rect, topLeft);
    rect->SetSizeDelta(size);
}

// The component must not be null, as it is dereferenced at once. The rect is looked up on each
// call.
RectTransform* RectOf(const platform::Component* component) {
    return component->gameObject().GetComponent<RectTransform>();
}

// The size delta is added to the parent's size, so an inset of 8 in a 100 by 50 parent leaves 84
// by 34. The inset is even on all sides only with the pivot in the middle; another pivot would
// push it to one side.
void Stretch(RectTransform* rect, float inset) {
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({-2 * inset, -2 * inset});
}

float Constant(std::string_view name) { return Theme::Current().GetConstant(name); }

StyleBoxGraphic* Background(Transform* parent) {
    // Created directly, without Rect, because Stretch sets position and size anyway.
    RectTransform* rt = RectTransform::Create("Background", parent);
    Stretch(rt);
    auto* box = rt->gameObject().AddComponent<StyleBoxGraphic>();
    box->SetStyle("screen");
    // The background covers its whole parent, so it leaves presses to other objects.
    box->raycastTarget = false;
    return box;
}

// The 200 by 200 size is only a start for callers to replace. Raycasts keep their default here, so
// a purely decorative box has to switch them off itself, as the card view does.
StyleBoxGraphic* Box(Transform* parent, std::string_view kind, std::string_view variation, std::string name) {
    RectTransform* rt = Rect(parent, std::move(name), {200, 200});
    auto* box = rt->gameObject().AddComponent<StyleBoxGraphic>();
    box->SetStyle(std::string(kind), std::string(variation));
    return box;
}

StyleBoxGraphic* Panel(Transform* parent, std::string_view variation, std::string name) {
    return Box(parent, "panel", variation, std::move(name));
}

// Best-fit limits are not touched: they were copied from the font size when fitting was set up, so
// a fitted label given another style afterwards needs its limits set again.
void ApplyTextStyle(Text* label, std::string_view textStyle) {
    const platform::ui::TextStyle& style = Theme::Current().GetTextStyle(textStyle);
    label->SetColor(platform::Color(style.color));
    label->SetFontSize(static_cast<int>(std::lround(style.size)));
    label->fontStyle = style.fontStyle;
}

Text* Label(Transform* parent, std::string text, std::string_view textStyle, TextAnchor alignment, std::string name) {
    RectTransform* rt = Rect(parent, std::move(name), {400, LineHeight(textStyle)});
    auto* label = rt->gameObject().AddComponent<Text>();
    label->SetText(std::move(text));
    label->alignment = alignment;
    // Text lets presses through, so a label lying over a button does not take them from it.
    label->raycastTarget = false;
    ApplyTextStyle(label, textStyle);
    return label;
}

// Call it after the text style is applied, since both limits come from the current font size. The
// lower one is half of it but at least 8: size 30 may shrink to 15, size 14 only to 8. A null
// label is ignored.
void FitOnOneLine(Text* label) {
    if (!label) return;
    label->horizontalOverflow = platform::ui::HorizontalWrapMode::Overflow;
    label->resizeTextForBestFit = true;
    label->resizeTextMaxSize = label->FontSize();
    label->resizeTextMinSize = std::max(8, label->FontSize() / 2);
}

platform::ui::Image* Icon(Transform* parent, const std::string& spriteName, float size, std::string name) {
    // Zero or a negative size asks for the theme's icon size.
    if (size <= 0) size = Constant("icon_size");
    RectTransform* rt = Rect(parent, std::move(name), {size, size});
    auto* image = rt->gameObject().AddComponent<platform::ui::Image>();
    image->SetSprite(spriteName);
    // A picture that is not square is fitted inside the square rect without being distorted.
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

ButtonView MakeButton(Transform* parent, std::string text, std::string_view variation, std::string name) {
    ButtonView view;
    view.rect = Rect(parent, std::move(name), {Constant("button_min_width") * 1.5f, Constant("button_height")});
    view.box = view.rect->gameObject().AddComponent<StyleBoxGraphic>();
    // Set before CurrentBox is read below, because the label's text style and margin come from
    // this variation's box.
    view.box->SetStyle("button", std::string(variation));
    view.button = view.rect->gameObject().AddComponent<platform::ui::Button>();
    KeepUntinted(*view.button);
    const platform::ui::StyleBox& box = view.box->CurrentBox();
    // A box that names no text style falls back to "button".
    view.label = Label(view.rect, std::move(text), box.textStyle.empty() ? "button" : box.textStyle,
                       TextAnchor::MiddleCenter, "Label");
    Stretch(RectOf(view.label), box.contentMargin);
    // Long labels shrink to fit rather than spill out of the button.
    view.label->horizontalOverflow = platform::ui::HorizontalWrapMode::Wrap;
    view.label->verticalOverflow = platform::ui::VerticalWrapMode::Overflow;
    view.label->resizeTextForBestFit = true;
    view.label->resizeTextMaxSize = view.label->FontSize();
    // Three fifths of the full size, but at least 10: size 30 may shrink to 18, while size 15
    // would give 9 and stops at 10.
    view.label->resizeTextMinSize = std::max(10, view.label->FontSize() * 3 / 5);
    view.box->label = view.label;
    return view;
}

// Moves only the fill's right anchor, so the bar keeps its share when its parent is resized.
// Values outside 0..1 are clamped, and at 0 the fill is switched off altogether.
void ProgressBarView::SetValue(float fraction) const {
    fraction = std::clamp(fraction, 0.f, 1.f);
    fill->SetAnchorMax({fraction, 1});
    fill->gameObject().SetActive(fraction > 0);
}

ProgressBarView MakeProgressBar(Transform* parent, float fraction, std::string_view fillVariation, std::string name) {
    ProgressBarView view;
    view.rect = Rect(parent, std::move(name), {360, Constant("bar_height")});
    view.track = view.rect->gameObject().AddComponent<StyleBoxGraphic>();
    view.track->SetStyle("bar");
    const float margin = view.track->CurrentBox().contentMargin;
    // The fill's anchors are fractions of this inset area, not of the track, so a full bar stops
    // at the track's margin. With a margin of 4 the area is 352 of the 360 wide, and one half
    // fills 176.
    RectTransform* area = Rect(view.rect, "FillArea", {0, 0});
    Stretch(area, margin);
    view.fill = Rect(area, "Fill", {0, 0});
    view.fill->SetAnchors({0, 0}, {1, 1});
    view.fill->SetPivot({0, 0.5f});
    view.fill->SetSizeDelta({0, 0});
    view.fillBox = view.fill->gameObject().AddComponent<StyleBoxGraphic>();
    view.fillBox->SetStyle("bar_fill", std::string(fillVariation));
    view.fillBox->raycastTarget = false;
    // Added after the fill area, so the text is drawn over the fill. It starts empty, and SetValue
    // leaves it alone: the caller writes the text.
    view.label = Label(view.rect, "", "bar", TextAnchor::MiddleCenter, "Label");
    Stretch(RectOf(view.label));
    view.label->horizontalOverflow = platform::ui::HorizontalWrapMode::Overflow;
    view.label->verticalOverflow = platform::ui::VerticalWrapMode::Overflow;
    view.SetValue(fraction);
    return view;
}

BadgeView MakeBadge(Transform* parent, std::string text, std::string_view variation, std::string name) {
    BadgeView view;
    const float size = Constant("badge_size");
    view.rect = Rect(parent, std::move(name), {size, size});
    view.box = view.rect->gameObject().AddComponent<StyleBoxGraphic>();
    view.box->SetStyle("badge", std::string(variation));
    view.box->raycastTarget = false;
    const platform::ui::StyleBox& box = view.box->CurrentBox();
    view.label = Label(view.rect, std::move(text), box.textStyle.empty() ? "badge" : box.textStyle,
                       TextAnchor::MiddleCenter, "Label");
    Stretch(RectOf(view.label));
    view.label->horizontalOverflow = platform::ui::HorizontalWrapMode::Overflow;
    view.label->verticalOverflow = platform::ui::VerticalWrapMode::Overflow;
    // Wider than round for longer texts.
    const float width = std::max(size, view.label->PreferredWidth() + 2 * box.contentMargin + 4);
    // With a size of 28 and a margin of 6, a text 10 wide needs 26 and the badge stays 28 by 28;
    // one 40 wide makes it 56. The width is measured only here, so a longer text set later does
    // not widen the badge.
    view.rect->SetSizeDelta({width, size});
    return view;
}

// Changes only the box's style; the label keeps its font, colour and margins.
void TabView::SetSelected(bool selected) const {
    view.box->SetStyle("tab", selected ? "selected" : "");
}

TabView MakeTab(Transform* parent, std::string text, bool selected, std::string name) {
    TabView tab;
    // The label takes its text style and margin from the plain button box, before SetSelected
    // replaces that box's style with the tab's.
    tab.view = MakeButton(parent, std::move(text), {}, std::move(name));
    // The label is stretched over the button, so it follows this new size without being placed
    // again.
    tab.view.rect->SetSizeDelta({Constant("button_min_width"), Constant("tab_height")});
    tab.SetSelected(selected);
    tab.view.box->label = tab.view.label;
    return tab;
}

}  // namespace Tolm::Ui
