#include "home/gacha/gacha_notify.h"

#include "home/gacha/gacha_dialog.h"
#include "platform/time.h"

void GachaNotify::Update() {
    if (_remainingSeconds <= 0 || !isCounting) return;
    timer -= platform::Time::DeltaTime();
    if (timer <= 0) {
        timer = 1;
        --_remainingSeconds;
        UpdateCountdownText();
    }
    if (_remainingSeconds <= 0) OnDoneNotify();
}

void GachaNotify::OnDoneNotify() {
    // Another badge of the kind (the popup's or the hub's) may have renewed the set already and
    // moved the stored target: then this one only catches up with it.
    RefreshNotify();
    if (_remainingSeconds > 0) {
        UpdateNotify();
        UpdateCountdownText();
        return;
    }
    // The next set's countdown starts at once; the badge never rests at zero.
    _remainingSeconds = _hour;
    SetTargetTime();
    UpdateNotify();
    UpdateCountdownText();
    GachaDialog::RefreshGachaOutOfTime(GachaDialog::Find());
}
