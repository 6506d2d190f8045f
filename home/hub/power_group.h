// PowerGroup: the hub's player panel: display name ("You" until one is set), the tournament score
// as power, and the avatar, drawn once from 1..31 the first time and kept.
#pragma once

#include <string>

#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class PowerGroup : public platform::Component {
public:
    platform::Ref<platform::ui::Text> nameTxt;
    platform::Ref<platform::ui::Text> powerTxt;
    platform::Ref<platform::ui::Image> avartar;

    void OnEnable() override;
    void Start() override;
    void RemapReferences(const platform::CloneMap& map) override {
        map.Remap(nameTxt);
        map.Remap(powerTxt);
        map.Remap(avartar);
    }

private:
    void ShowPower();
};
