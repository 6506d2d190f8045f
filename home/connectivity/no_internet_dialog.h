// NoInternetDialog: blocks play while the device has no internet reachability. Showing it stops
// game time and the connectivity watch; each of its three buttons starts the retry: a 2-4 s
// spinner on real time, then the check, which either restores the time scale the game had when
// the block began, or shows the dialog again.
//
//   Tolm::DialogManager::Show<NoInternetDialog>();   // what the watch and the fight button do
#pragma once

#include "framework/dialog/dialog.h"
#include "platform/clone_map.h"
#include "platform/object.h"
#include "platform/ui/button.h"

class NoInternetDialog : public Tolm::Dialog {
public:
    // ---- scene data ----
    platform::Ref<platform::ui::Button> _btnClose;
    platform::Ref<platform::ui::Button> _btnOk;
    platform::Ref<platform::ui::Button> _btnRetry;

    NoInternetDialog() = default;
    NoInternetDialog(const NoInternetDialog& other);

    void Awake() override;
    void RemapReferences(const platform::CloneMap& map) override;
    void Show(Action onShow = {}) override;
    void Hide(Action onHide = {}) override;
    void SetTimeScale(float scale);
    // The retry of all three buttons.
    void ShowWaitingDialog();

    // The time scale a successful retry restores: the one in force when the block began.
    static float SavedTimeScale() { return savedTimeScale_; }

private:
    static void Check();
    bool bound_ = false;
    static inline float savedTimeScale_ = 1.0f;
};
