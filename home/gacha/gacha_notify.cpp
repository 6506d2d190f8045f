#include "home/gacha/gacha_notify.h"

#include "home/gacha/gacha_dialog.h"

void GachaNotify::Update() {
    if (TickCountdown()) OnDoneNotify();
}

void GachaNotify::InitNotify() {
    TimeNotify::InitNotify();
    countingTo_ = TargetTime();
}

void GachaNotify::RefreshNotify() {
    TimeNotify::RefreshNotify();
    countingTo_ = TargetTime();
}

void GachaNotify::OnDoneNotify() {
    // Another badge of the kind (the popup's or the hub's) renewed the set already and moved the
    // stored target: this one only catches up with it.
    if (countingTo_ && TargetTime() > *countingTo_) {
        RefreshNotify();
        UpdateNotify();
        UpdateCountdownText();
        return;
    }
    // The next set's countdown starts at once; the badge never rests at zero.
    _remainingSeconds = _hour;
    SetTargetTime();
    countingTo_ = TargetTime();
    UpdateNotify();
    UpdateCountdownText();
    GachaDialog::RefreshGachaOutOfTime(GachaDialog::Find());
}
