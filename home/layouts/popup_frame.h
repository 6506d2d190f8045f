// PopupFrame: what every popup of the home shell shares: a full-screen host, a dimmed overlay, a
// centred window with a header title and a close button in its corner. A popup's template builds
// its frame with MakePopup and fills the window.
#pragma once

#include <string>

#include "framework/ui/ui_factory.h"
#include "platform/math/vector2.h"
#include "platform/transform.h"

namespace HomeLayouts {

struct PopupFrame {
    platform::ui::RectTransform* host = nullptr;    // the dialog's object, stretched, hidden at the end
    platform::ui::RectTransform* window = nullptr;  // the window's rectangle; content is placed in it
    platform::ui::Text* title = nullptr;
    Tolm::Ui::ButtonView close;
    platform::Vector2 size;
};

PopupFrame MakePopup(platform::Transform* parent, const std::string& name, platform::Vector2 windowSize, const std::string& title);

// For a popup that shows a medium-rectangle ad: its window moves into a room over the host that
// keeps it clear of the ad (MRecRoom); the dim layer stays over the whole screen.
void KeepClearOfMRec(const PopupFrame& frame);

}  // namespace HomeLayouts
