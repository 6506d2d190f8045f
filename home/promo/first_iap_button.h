// FirstIAPButton: the first top-up reward's hub button, with a notification dot.
#pragma once

#include "home/promo/button_promo.h"
#include "platform/game_object.h"

class FirstIAPButton : public ButtonPromo {
public:
    platform::Ref<platform::GameObject> _objNotify;

    void RemapReferences(const platform::CloneMap& map) override;
    void RefreshButtonPromo() override;
};
