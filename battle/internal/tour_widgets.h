// The few layout pieces the tournament screens share, built from the themed widget factory: a
// full-screen dialog root, a popup frame (dim layer, window, header title, close button) and a
// screen header bar. Screens name styles; colours come from the theme.
#pragma once

#include <string>

#include "framework/ui/ui_factory.h"

namespace tour_ui {

using Tolm::Ui::ButtonView;
using platform::Vector2;
using platform::ui::RectTransform;

inline constexpr float kWidth = 540, kHeight = 960;

// A rectangle stretched over `parent` (the whole screen for a dialog), named `name`.
RectTransform* ScreenRoot(platform::Transform* parent, const std::string& name);

struct PopupFrame {
    RectTransform* host = nullptr;    // stretched; the dialog's object
    RectTransform* window = nullptr;  // the centred window; content is placed in it
    platform::ui::Text* title = nullptr;
    ButtonView close;
};
// A dim layer that takes every tap, a centred window of `size` with a header title and an "X"
// close button in its corner.
PopupFrame MakePopup(platform::Transform* parent, const std::string& name, Vector2 size, const std::string& title);

struct HeaderBar {
    RectTransform* bar = nullptr;
    platform::ui::Text* title = nullptr;
};
// A screen's header bar along the top edge with a title; `height` units tall.
HeaderBar MakeHeader(platform::Transform* parent, const std::string& title, float height = 76);

}  // namespace tour_ui
