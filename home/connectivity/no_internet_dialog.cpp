/*
 * Runs a blocking loop: Show stops time, a button leads to ShowWaitingDialog, the spinner's end
 * calls Check, and Check either restores time or shows the dialog again. The saved scale is static
 * because Check is static too and runs after the dialog has been hidden.
 */
#include "home/connectivity/no_internet_dialog.h"

#include "framework/dialog/dialog_manager.h"
#include "home/connectivity/check_internet_connection.h"
#include "home/hud/waiting_dialog.h"
#include "platform/engine.h"
#include "platform/time.h"

// bound_ is not copied, so it stays false and a clone adds its own listeners in Awake.
NoInternetDialog::NoInternetDialog(const NoInternetDialog& other)
    : Tolm::Dialog(other), _btnClose(other._btnClose), _btnOk(other._btnOk), _btnRetry(other._btnRetry) {}

void NoInternetDialog::Awake() {
    if (bound_) return;
    bound_ = true;
    for (platform::ui::Button* button : {_btnClose.Get(), _btnOk.Get(), _btnRetry.Get()}) {
        if (!button) continue;
        button->onClick.AddListener([ref = platform::Ref<NoInternetDialog>(this)] {
            if (ref) ref->ShowWaitingDialog();
        });
    }
}

void NoInternetDialog::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_btnClose);
    map.Remap(_btnOk);
    map.Remap(_btnRetry);
}

void NoInternetDialog::Show(Action onShow) {
    // Keep the scale of the running game, not the 0 of an earlier block still in force.
    if (platform::Time::TimeScale() > 0.0f) savedTimeScale_ = platform::Time::TimeScale();
    Tolm::Dialog::Show(std::move(onShow));
    CheckInternetConnection::SetCoundDown(false);
    SetTimeScale(0.0f);
}

void NoInternetDialog::Hide(Action onHide) {
    Tolm::Dialog::Hide(std::move(onHide));
    // The time scale is left at 0 here and restored in Check, so the watch is on again but its
    // count stands still until then.
    CheckInternetConnection::SetCoundDown(true);
}

void NoInternetDialog::SetTimeScale(float scale) { platform::Time::SetTimeScale(scale); }

void NoInternetDialog::ShowWaitingDialog() {
    WaitingDialog* wait = Tolm::DialogManager::Show<WaitingDialog>();
    const int seconds = platform::Engine::Current().Random().Range(2, 5);  // 2, 3 or 4
    if (wait) {
        wait->SetLongLoading(false);
        wait->SetAutoHide(static_cast<float>(seconds), &NoInternetDialog::Check);
    }
    Hide();
    // Without a spinner no callback would come, so the check runs at once. It has to follow Hide,
    // since Check may show this dialog again.
    if (!wait) Check();
}

void NoInternetDialog::Check() {
    if (HasInternetConnection()) {
        platform::Time::SetTimeScale(savedTimeScale_);
    } else {
        Tolm::DialogManager::Show<NoInternetDialog>();
    }
}
