// ButtonPromo: one of the hub's offer buttons. It shows while its offer is not held (and, for the
// remove-ads discount, once an interstitial was shown) and its limited time, when it has a
// countdown badge, is not over; a tap logs "home_screen_click" and opens the offer's popup over
// the hub. The hub refreshes every button each time it shows and whenever an offer is taken.
#pragma once

#include "cards/progress/e_pack_id.h"
#include "home/promo/bind_guard.h"
#include "home/hud/time_notify.h"
#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/button.h"

class ButtonPromo : public platform::Component {
public:
    platform::Ref<platform::ui::Button> _buttonPromo;
    EPackId _packId = EPackId::None;
    platform::Ref<TimeNotify> _timeNotify;  // optional

    ButtonPromo() = default;
    ButtonPromo(const ButtonPromo& other) = default;

    // First activation: binds the click and starts the badge.
    void Start() override;
    void RemapReferences(const platform::CloneMap& map) override;

    // Re-reads the badge and shows or hides the button.
    virtual void RefreshButtonPromo();
    // The offer is held, or its limited time is over.
    bool IsBoughtPack() const;
    // The discount's button waits for the first interstitial; every other button may show.
    bool CanShowPromo() const;
    void OnClickButtonPromo();

private:
    void EnsureStarted();
    BindGuard bound_;
};
