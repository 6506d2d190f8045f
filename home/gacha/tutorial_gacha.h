// TutorialGacha: the gacha tutorial overlay, a dimmed layer with one highlighted button that opens
// the recruit popup (over whatever is showing) and then removes the overlay. It fades in over
// 0.5 s when shown. The shop and rank highlights are pictures only. A screen that wants it places
// it from GachaLayouts::BuildTutorialGacha and calls Show (InitTut is the base's).
#pragma once

#include "home/hub/tutorial_home_ui.h"
#include "platform/clone_map.h"
#include "platform/object.h"
#include "platform/ui/button.h"

class TutorialGacha : public TutorialOverlay {
public:
    platform::Ref<platform::ui::Button> btnShop;
    platform::Ref<platform::ui::Button> btnGacha;
    platform::Ref<platform::ui::Button> btnRank;

    TutorialGacha() = default;
    TutorialGacha(const TutorialGacha& other) = default;

    void RemapReferences(const platform::CloneMap& map) override;

protected:
    void BindButtons() override;
};
