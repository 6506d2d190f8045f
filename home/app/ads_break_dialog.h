// AdsBreakDialog: the ad-break card that slides in before an interstitial (GlobalManager's pacing
// shows it; the ad plays 1.1 s later) and hides itself after 5 s when nobody hides it.
//
//   Tolm::DialogManager::Show<AdsBreakDialog>(false, onCardIn);   // onCardIn after the 1 s slide
//   Tolm::DialogManager::Hide<AdsBreakDialog>();
//
// Show: the card starts at local height -1500, the hub's showcase model hides, the dialog shows,
// and the card slides to 0 over 1 s (out-back ease, real time, so a stopped game time does not hold
// it); onShow runs when the slide ends. Hide: the showcase model comes back when it was showing,
// the dialog hides when active, then the hide-done action (SetOnHideDone) runs once.
#pragma once

#include "framework/dialog/dialog.h"
#include "platform/object.h"
#include "platform/transform.h"

class AdsBreakDialog : public Tolm::Dialog {
public:
    static constexpr float TIME_AUTO_HIDE = 5.0f;
    static constexpr float kHiddenHeight = -1500.0f;
    static constexpr float kSlideSeconds = 1.0f;

    // ---- scene data ----
    platform::Ref<platform::Transform> _adBreak;  // the card

    AdsBreakDialog() = default;
    AdsBreakDialog(const AdsBreakDialog& other);

    void Show(Action onShow = {}) override;
    void Hide(Action onHide = {}) override;
    void SetOnHideDone(Action action) { _onHideDone = std::move(action); }
    bool IsShowing() const { return _isShowing; }

    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    float _timeShowing = 0.0f;
    bool _isShowing = false;
    Action _onHideDone;
};
