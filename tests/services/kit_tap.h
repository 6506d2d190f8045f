#pragma once
// Taps a widget of a kit popup through the real input path: the pointer pressed and released at
// the centre of its rectangle, a frame each.

#include <functional>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/ui/rect_transform.h"

inline void TapOn(const platform::Component& widget, const std::function<void()>& frame) {
    const auto corners = widget.gameObject().GetComponent<platform::ui::RectTransform>()->GetWorldCorners();
    const platform::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    platform::Input::State().SetMousePosition(centre);
    platform::Input::State().PressMouseButton(0);
    frame();
    platform::Input::State().ReleaseMouseButton(0);
    frame();
}
