// The few widget helpers the battle's screen templates build their layouts with, until the shared
// themed widget factory replaces them: a node, a panel, a label and a button, each named after the
// style it shows (a sprite name: its picture, or a placeholder panel in a colour of that name).
// Screens name styles; no screen writes a colour.
#pragma once

#include <string>

#include "platform/math/vector2.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace battle_ui {

// Where a node sits in its parent: anchors (0..1), the offset from them and the size.
struct Place {
    platform::Vector2 anchor{0.5f, 0.5f};
    platform::Vector2 position{0, 0};
    platform::Vector2 size{100, 100};
};

// A place stretched over the whole parent.
Place Stretch();

platform::ui::RectTransform* Node(const std::string& name, platform::Transform* parent, const Place& place);
// A node with an image of `style`.
platform::ui::Image* Panel(const std::string& name, platform::Transform* parent, const Place& place,
                           const std::string& style);
// A label of `text`; `size` is the font size in canvas units.
platform::ui::Text* Label(const std::string& name, platform::Transform* parent, const Place& place,
                          const std::string& text, int size);
// A button of `style` with a centred label.
platform::ui::Button* Button(const std::string& name, platform::Transform* parent, const Place& place,
                             const std::string& text, const std::string& style = "ui/button");

}  // namespace battle_ui
