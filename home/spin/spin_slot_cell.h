// SpinSlotCell: one slot of the spin wheel: the reward's picture and its amount.
#pragma once

#include <string>

#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class SpinSlotCell : public platform::Component {
public:
    platform::Ref<platform::ui::Image> icon;
    platform::Ref<platform::ui::Text> amount;

    // Shows the picture (an icon-table name) and the text.
    void InitItem(const std::string& iconName, const std::string& text) {
        if (icon) icon->SetSprite(iconName);
        if (amount) amount->SetText(text);
    }

    void RemapReferences(const platform::CloneMap& map) override {
        map.Remap(icon);
        map.Remap(amount);
    }
};
