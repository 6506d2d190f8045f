// SpinNotify: the spin wheel's free-spin countdown (a TimeNotify of kind Spin). The free spin
// button starts it (InitNotify stores now + the spin table's period when the last target has
// passed); when it reaches 0 the free spin is ready again (CountSpinAvaiable = 1), the hub's badges
// refresh and the open wheel shows its free button. Unlike the base it stores no new target on
// its own: the next countdown starts with the next free spin.
#pragma once

#include "home/time_notify.h"

class SpinNotify : public TimeNotify {
public:
    SpinNotify() { eNotify = ENotifyType::Spin; }

    void InitNotify() override;
    void Update() override;
    void OnDoneNotify() override;
    // Reads the time left; the badge dot shows while a free spin is ready or due.
    void RefreshNotify() override;
};
