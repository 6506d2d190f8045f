/*
 * Places the parts of a card screen by anchors, so they follow the parent's real size rather than
 * the 540 x 960 design. The bars stretch across the width and keep a fixed height, while AnchorAt
 * and Between set the two usual cases, a fixed size at a point and a share of the parent. Both
 * overwrite the anchors, position and size, so finer offsets must be set after them.
 */
#include "cards/layouts/layout_parts.h"

#include "platform/ui/image.h"

namespace CardLayouts::Parts {

RectTransform* ScreenRoot(Transform* parent, const std::string& name, bool withBackground) {
    RectTransform* root = Rect(parent, name, {kWidth, kHeight});
    Stretch(root);
    if (withBackground) Background(root);
    return root;
}

RectTransform* PointerCatcher(RectTransform* root) {
    RectTransform* rect = Rect(root, "PointerCatcher", {0, 0});
    Stretch(rect);
    auto* image = rect->gameObject().AddComponent<platform::ui::Image>();
    image->SetColor({0, 0, 0, 0});
    image->raycastTarget = true;
    return rect;
}

Text* TitleBar(RectTransform* root, const std::string& text, float height) {
    StyleBoxGraphic* bar = Panel(root, "header", "TitleBar");
    RectTransform* rect = RectOf(bar);
    rect->SetAnchors({0, 1}, {1, 1});
    // With the pivot on the top edge, the bar hangs from the HUD band: at the default height it
    // covers 84 to 148 below the screen's top.
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, height});
    rect->SetAnchoredPosition({0, -kHudBand});
    // The title keeps clear of a button at either end.
    Text* title = Label(rect, text, "heading", TextAnchor::MiddleCenter, "Title");
    Between(RectOf(title), {0, 0}, {1, 1});
    RectOf(title)->SetOffsetMin({96, 4});
    RectOf(title)->SetOffsetMax({-96, -4});
    return title;
}

RectTransform* BottomBar(RectTransform* root) {
    RectTransform* bar = Rect(root, "BottomBar", {0, kBottomBar});
    bar->SetAnchors({0, 0}, {1, 0});
    bar->SetPivot({0.5f, 0});
    bar->SetAnchoredPosition({0, 0});
    StyleBoxGraphic* plate = Panel(bar, "header", "Plate");
    Stretch(RectOf(plate));
    return bar;
}

// With both anchors on one point, the size delta is the full size. In a 540-wide parent, anchor x
// 1 with offset -50 puts the centre at 490.
void AnchorAt(RectTransform* rect, Vector2 anchor, Vector2 offset, Vector2 size) {
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
}

RectTransform* Between(RectTransform* rect, Vector2 min, Vector2 max) {
    rect->SetAnchors(min, max);
    rect->SetAnchoredPosition({0, 0});
    // With the anchors apart, the size delta is added to the span between them, so zero fills the
    // span exactly.
    rect->SetSizeDelta({0, 0});
    return rect;
}

ButtonView SizedButton(Transform* parent, const std::string& text, std::string_view variation, const std::string& name,
                       Vector2 size) {
    ButtonView button = MakeButton(parent, text, variation, name);
    button.rect->SetSizeDelta(size);
    return button;
}

}  // namespace CardLayouts::Parts
