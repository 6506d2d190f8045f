// SettingButtonStatus: an on/off switch of the settings screen: a knob that slides to x 90 (on) or
// -90 (off) with a little shake, its colour, the icon and the background picture per state.
#pragma once

#include <array>
#include <memory>

#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/math/color.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

class SettingButtonStatus : public platform::Component {
public:
    static constexpr float kOnX = 90.0f;
    static constexpr float kOffX = -90.0f;

    platform::Ref<platform::ui::Graphic> _iconClick;  // the knob
    platform::Ref<platform::ui::Image> _iconBG;
    std::array<std::shared_ptr<const platform::ui::Sprite>, 2> _icons;  // 0 off, 1 on
    platform::Ref<platform::ui::Image> _icon;
    std::array<std::shared_ptr<const platform::ui::Sprite>, 2> sprBg;  // first on, second off
    platform::Color _colorOn = platform::Color::white;
    platform::Color _colorOff = platform::Color::white;
    platform::Ref<platform::ui::Button> buttonClick;

    void On() { Apply(true); }
    void Off() { Apply(false); }
    bool IsOn() const { return on_; }
    void RemapReferences(const platform::CloneMap& map) override {
        map.Remap(_iconClick);
        map.Remap(_iconBG);
        map.Remap(_icon);
        map.Remap(buttonClick);
    }

private:
    void Apply(bool on);
    bool on_ = true;
};
