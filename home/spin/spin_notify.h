// SpinNotify: the spin wheel's free-spin countdown (a TimeNotify of kind Spin). The free spin
// button starts it (InitNotify stores now + the spin table's period when the last target has
// passed); when it reaches 0 the free spin is ready again (CountSpinAvaiable = 1), the hub's badges
// refresh and the open wheel shows its free button. Unlike the base it stores no new target on
// its own: the next countdown starts with the next free spin.
//
// The hub's spin button carries one too (hubBadge): it only reads the countdown the wheel
// started, shows the time left while no free spin is ready, and its dot while one is.
#pragma once

#include "home/hud/time_notify.h"
#include "platform/clone_map.h"
#include "platform/game_object.h"
#include "platform/object.h"

class SpinNotify : public TimeNotify {
public:
    // A reader of the wheel's countdown (the hub's button): InitNotify starts nothing.
    bool hubBadge = false;
    platform::Ref<platform::GameObject> countdownBox;  // the hub's pill around the time left (optional)

    SpinNotify() { eNotify = ENotifyType::Spin; }

    void InitNotify() override;
    void Update() override;
    void OnDoneNotify() override;
    // Reads the time left; the badge dot shows while a free spin is ready or due.
    void RefreshNotify() override;
    void RemapReferences(const platform::CloneMap& map) override;
};
