// CustomizeButton: the game's button that plays a click sound ("ui_click" unless `audio` names
// another clip) before its click listeners run.
#pragma once

#include <string>

#include "platform/ui/button.h"

class CustomizeButton : public platform::ui::Button {
public:
    static constexpr const char* kDefaultClip = "ui_click";

    std::string audio = kDefaultClip;

    void OnPointerClick(platform::ui::PointerEventData& eventData) override;
};
