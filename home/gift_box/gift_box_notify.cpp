/*
 * Puts the schedule's answer on the hub's gift button and repeats the question when the countdown
 * ends. RefreshNotify sets the dot, the button and the countdown from one answer, so they cannot
 * disagree.
 */
#include "home/gift_box/gift_box_notify.h"

#include "home/gift_box/gift_box_btn_ctrl.h"
#include "platform/engine.h"

void GiftBoxNotify::RemapReferences(const platform::CloneMap& map) {
    map.Remap(countdownText);
    map.Remap(notifyObject);
    map.Remap(_button);
    map.Remap(countdownBox);
}

void GiftBoxNotify::ShowCountdown(bool shown) {
    if (countdownText) countdownText->gameObject().SetActive(shown);
    if (countdownBox) countdownBox->SetActive(shown);
}

void GiftBoxNotify::RefreshNotify() {
    const GiftBoxSchedule::Availability availability =
        schedule.CheckEnableGift(platform::Engine::Current().Clock().LocalNow(), GiftBoxBtnCtrl::MatchCardLevel());
    if (notifyObject) notifyObject->SetActive(availability.ready);
    if (_button) _button->SetInteractable(availability.ready);
    // A ready gift has a wait of 0. At match level 0 the wait may also be 0 or less without a gift
    // being ready; the button is then off with no countdown.
    if (availability.waitSeconds > 0) {
        _remainingSeconds = static_cast<int>(availability.waitSeconds);
        isCounting = true;
        timer = 1;
        ShowCountdown(true);
        UpdateCountdownText();
    } else {
        _remainingSeconds = 0;
        isCounting = false;
        ShowCountdown(false);
    }
}

void GiftBoxNotify::Update() {
    if (TickCountdown()) RefreshNotify();
}
