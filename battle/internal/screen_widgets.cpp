/*
 * Builds widgets in layers: Node makes and places the rectangle, Panel and Label each add one
 * component to a Node, and Button combines a Panel with a stretched Label. A change to how Node
 * places things therefore reaches every widget made here.
 */
#include "battle/internal/screen_widgets.h"

#include "platform/game_object.h"

namespace battle_ui {

// The anchor -1 lies outside the usual 0..1 range and serves as a marker that Node looks for.
Place Stretch() { return Place{{-1, -1}, {0, 0}, {0, 0}}; }

platform::ui::RectTransform* Node(const std::string& name, platform::Transform* parent, const Place& place) {
    platform::ui::RectTransform* rt = platform::ui::RectTransform::Create(name, parent);
    // Only anchor.x is tested; once it is negative, the place's position and size are ignored.
    if (place.anchor.x < 0) {  // Stretch
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetSizeDelta({0, 0});
        rt->SetAnchoredPosition({0, 0});
        return rt;
    }
    // Both anchors share one point, so the size delta is the node's full size and does not grow
    // with the parent.
    rt->SetAnchorMin(place.anchor);
    rt->SetAnchorMax(place.anchor);
    rt->SetSizeDelta(place.size);
    rt->SetAnchoredPosition(place.position);
    return rt;
}

platform::ui::Image* Panel(const std::string& name, platform::Transform* parent, const Place& place,
                           const std::string& style) {
    auto* image = Node(name, parent, place)->gameObject().AddComponent<platform::ui::Image>();
    image->SetSprite(style);
    return image;
}

platform::ui::Text* Label(const std::string& name, platform::Transform* parent, const Place& place,
                          const std::string& text, int size) {
    auto* label = Node(name, parent, place)->gameObject().AddComponent<platform::ui::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->alignment = platform::ui::TextAnchor::MiddleCenter;
    // Text lets taps through, so a tap on a button's label reaches the face below.
    label->raycastTarget = false;
    return label;
}

platform::ui::Button* Button(const std::string& name, platform::Transform* parent, const Place& place,
                             const std::string& text, const std::string& style) {
    platform::ui::Image* face = Panel(name, parent, place, style);
    auto* button = face->gameObject().AddComponent<platform::ui::Button>();
    // The font is 40% of the height, cut to a whole number: 64 gives 25. A button placed with
    // Stretch() would get 0, so pass a real height.
    Label("Label", &face->transform(), Stretch(), text, static_cast<int>(place.size.y * 0.4f));
    return button;
}

}  // namespace battle_ui
