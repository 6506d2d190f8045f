// GachaNotify: the gacha badge, a countdown (kind Gacha) whose end renews the recruit's set. At
// zero it drops its pending task, starts the next countdown from its full length and keeps
// counting, and asks the recruit popup to replace its set (GachaDialog::RefreshGachaOutOfTime):
// an open popup gives up its set on screen; with no popup made yet the stored set is cleared, so
// the next opening draws a new one. The popup is looked up, never made here: the badge must not
// open a screen the player did not ask for. The hub's gacha button and the popup each hold one;
// whichever ends first renews the set and moves the shared stored target, the other catches up.
#pragma once

#include <optional>

#include "home/hud/time_notify.h"
#include "platform/date_time.h"

class GachaNotify : public TimeNotify {
public:
    // How long one set lasts when the scene does not say (seconds).
    static constexpr int kDefaultSetSeconds = 6 * 3600;

    GachaNotify() {
        eNotify = ENotifyType::Gacha;
        _hour = kDefaultSetSeconds;
    }
    GachaNotify(const GachaNotify& other) = default;

    void InitNotify() override;
    void RefreshNotify() override;
    void Update() override;
    void OnDoneNotify() override;
    // The hub's and the popup's badges share the stored target: a set is trusted up to the longer
    // of this badge's countdown and the default set length.
    int TrustedSeconds() const override { return _hour > kDefaultSetSeconds ? _hour : kDefaultSetSeconds; }

private:
    // The stored target this badge counts down to; a later stored one means the set was renewed.
    std::optional<platform::DateTime> countingTo_;
};
