/*
 * Slides an ad card into view, times it and takes it away again. Show places the card, opens the
 * dialog and starts the timer; Update counts that timer and calls Hide on expiry. The _isShowing
 * flag ties them together, so the home model is restored once per showing.
 */
#include "home/app/ads_break_dialog.h"

#include <utility>

#include "home/hub/home_ui.h"
#include "platform/clone_map.h"
#include "platform/time.h"
#include "platform/tween/transform_tweens.h"

// The timer, the showing flag and the hide-done action are not copied; a copy starts hidden.
AdsBreakDialog::AdsBreakDialog(const AdsBreakDialog& other) : Tolm::Dialog(other), _adBreak(other._adBreak) {}

void AdsBreakDialog::Show(Action onShow) {
    if (_adBreak) {
        const platform::Vector3 at = _adBreak->LocalPosition();
        _adBreak->SetLocalPosition({at.x, kHiddenHeight, 0.0f});
    }
    HomeUI::ActiveModelMainIfPresent(false);
    Tolm::Dialog::Show();
    if (_adBreak) {
        platform::Tweens::LocalMoveY(*_adBreak, 0.0f, kSlideSeconds)
            .SetEase(platform::Ease::OutBack)
            .SetIgnoreTimeScale(true)
            .OnComplete([onShow = std::move(onShow)] {
                if (onShow) onShow();
            });
    } else if (onShow) {
        onShow();
    }
    _isShowing = true;
    _timeShowing = 0.0f;
}

void AdsBreakDialog::Update() {
    if (!_isShowing) return;
    // Real time: a stopped game time must not keep the card up for good.
    _timeShowing += platform::Time::UnscaledDeltaTime();
    // The count starts with the slide, so a card left alone rests in place for about 4 of the 5
    // seconds.
    if (_timeShowing > TIME_AUTO_HIDE) Hide();
}

void AdsBreakDialog::Hide(Action onHide) {
    _timeShowing = 0.0f;
    if (_isShowing) {
        _isShowing = false;
        HomeUI::ActiveModelMainIfPresent(true);
    }
    if (gameObject().ActiveSelf()) Tolm::Dialog::Hide(std::move(onHide));
    // The member is emptied before the call, so an action that calls Hide again does not run
    // twice.
    if (Action done = std::exchange(_onHideDone, {})) done();
}

void AdsBreakDialog::RemapReferences(const platform::CloneMap& map) { map.Remap(_adBreak); }
