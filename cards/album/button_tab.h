// ButtonTab: one rarity tab of the album: lit (the theme's selected tab, its "on" mark shown) or
// not.
#pragma once

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/style_box_graphic.h"

class ButtonTab : public platform::Component {
public:
    platform::Ref<platform::ui::StyleBoxGraphic> image;
    platform::Ref<platform::ui::Button> button;
    platform::Ref<platform::GameObject> on, off;

    void SetBtnState(bool isTurnOn) {
        if (image) image->SetStyle("tab", isTurnOn ? "selected" : "");
        if (on) on->SetActive(isTurnOn);
        if (off) off->SetActive(!isTurnOn);
        lit_ = isTurnOn;
    }
    bool Lit() const { return lit_; }
    void RemapReferences(const platform::CloneMap& map) override {
        map.Remap(image);
        map.Remap(button);
        map.Remap(on);
        map.Remap(off);
    }

private:
    bool lit_ = false;
};
