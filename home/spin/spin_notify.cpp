#include "home/spin/spin_notify.h"

#include "cards/progress/data_manager.h"
#include "home/hub/home_ui.h"
#include "home/spin/so_spin_data.h"
#include "home/spin/spin_dialog.h"
#include "platform/engine.h"

void SpinNotify::InitNotify() {
    // The hub's badge reads the wheel's target: both know the refresh period, so neither trusts a
    // target further away than one refresh.
    if (const SO_SpinData* spin = DataManager::Instance()->soSpinData) _hour = spin->spinTimeRefresh;
    if (hubBadge) {
        RefreshNotify();
        return;
    }
    TimeNotify::InitNotify();
}

void SpinNotify::Update() {
    if (!TickCountdown()) return;
    OnDoneNotify();
    // The hub's badge was refreshed by OnDoneNotify, as the hub refreshes every badge.
    if (!hubBadge) UpdateNotify();
}

void SpinNotify::OnDoneNotify() {
    DataManager::Instance()->SetCountSpinAvaiable(1);
    // Looked up, never made: the countdown may end with the hub or the wheel closed.
    platform::Engine& engine = platform::Engine::Current();
    if (auto* hub = engine.FindObjectOfType<HomeUI>()) hub->RefreshNotify();
    if (auto* wheel = engine.FindObjectOfType<SpinDialog>()) wheel->SetSpinButton(true);
}

void SpinNotify::RemapReferences(const platform::CloneMap& map) {
    map.Remap(countdownText);
    map.Remap(notifyObject);
    map.Remap(countdownBox);
}

void SpinNotify::RefreshNotify() {
    TimeNotify::RefreshNotify();
    isCounting = _remainingSeconds > 0 && countdownText;
    if (countdownText) UpdateCountdownText();
    const bool ready = DataManager::Instance()->CountSpinAvaiable() != 0;
    if (notifyObject) notifyObject->SetActive(ready || DoneNotify(eNotify, _hour));
    if (hubBadge) {
        if (countdownText) countdownText->gameObject().SetActive(isCounting && !ready);
        if (countdownBox) countdownBox->SetActive(isCounting && !ready);
    }
}
