/*
 * Switches one overlay between two looks and delays the hide of the long one. A long hide queues
 * its callback in closingHides_ and lets a single routine wait, with closing_ valid while it does.
 * The queue is emptied by whichever comes first: the routine ending, a new Show, or deactivation.
 * Each of them clears closing_ before it runs callbacks, so a callback that calls Show or Hide
 * again finds no close pending.
 */
#include "home/hud/waiting_dialog.h"

#include <utility>

#include "platform/time.h"

namespace {

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void Place(const platform::Ref<platform::ui::RectTransform>& rect, platform::Vector2 position) {
    if (rect) rect->SetAnchoredPosition(position);
}

}  // namespace

void WaitingDialog::Show(Action onShow) {
    // Comes before the layout, so the closing animation is stopped by the time SetVisible puts the
    // halves back.
    CancelClosing();
    _timeStartShowing = platform::Time::RealtimeSinceStartup();
    _isLongLoading = false;
    SetVisible();
    Tolm::Dialog::Show(std::move(onShow));
}

void WaitingDialog::SetLongLoading(bool isLong) {
    _isLongLoading = isLong;
    SetVisible();
}

void WaitingDialog::SetVisible() {
    SetActive(_bgLongLoading, _isLongLoading);
    SetActive(_longLoadingText, _isLongLoading);
    SetActive(_bgShortLoading, !_isLongLoading);
    Place(_rectShortLoading, _isLongLoading ? _orgLoadingPos : platform::Vector2(0.0f, 0.0f));
    if (_rectShortLoading) _rectShortLoading->gameObject().SetActive(!_isLongLoading);
    Place(_bgLongLeft, _orgLongLeftPos);
    Place(_bgLongRight, _orgLongRightPos);
}

void WaitingDialog::Hide(Action onHide) {
    if (_rectShortLoading) _rectShortLoading->gameObject().SetActive(false);
    // An inactive overlay cannot run the close routine, so its hide goes straight to the base
    // dialog even in long mode.
    if (!_isLongLoading || !gameObject().ActiveInHierarchy()) {
        Tolm::Dialog::Hide(std::move(onHide));
        return;
    }
    if (mrecAds) mrecAds->HideMRec("");
    SetActive(_longLoadingText, false);
    if (_animHide) _animHide->Play();
    closingHides_.push_back(std::move(onHide));
    // A second Hide does not restart the wait: asked 0.4 s after the first, its callback runs
    // about 0.2 s later.
    if (!closing_.Valid()) closing_ = StartRoutine(CloseLongScreen());
}

void WaitingDialog::OnDisable() {
    // Deactivated some other way while closing: the close routine stopped with it; the hide happened.
    if (!closing_.Valid()) return;
    closing_ = {};
    RunHides(std::exchange(closingHides_, {}));
}

// Takes the list by value: callers move closingHides_ out first, so a callback may queue a new
// hide without disturbing this loop.
void WaitingDialog::RunHides(std::vector<Action> hides) {
    for (Action& onHide : hides) {
        if (onHide) onHide();
    }
}

void WaitingDialog::CancelClosing() {
    if (!closing_.Valid()) return;
    StopRoutine(closing_);
    closing_ = {};
    if (_animHide) _animHide->Stop();
    // Those who asked for the cancelled hide are told now, so none waits for a hide that will not come.
    RunHides(std::exchange(closingHides_, {}));
}

void WaitingDialog::SetAutoHide(float time, Action cb) { StartRoutine(AutoHide(time, std::move(cb))); }

platform::Routine WaitingDialog::CloseLongScreen() {
    co_yield platform::WaitForSecondsRealtime{kLongHideSeconds};
    // Cleared before the base hide, so an OnDisable that it causes returns early.
    closing_ = {};
    std::vector<Action> hides = std::exchange(closingHides_, {});
    Tolm::Dialog::Hide([&hides] { RunHides(std::move(hides)); });
}

platform::Routine WaitingDialog::AutoHide(float time, Action cb) {
    co_yield platform::WaitForSecondsRealtime{time};
    // Runs before Hide, so a mode set by the callback decides whether the hide is immediate or
    // takes the long close.
    if (cb) cb();
    Hide();
}

void WaitingDialog::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_bgShortLoading);
    map.Remap(_rectShortLoading);
    map.Remap(_bgLongLoading);
    map.Remap(_bgLongLeft);
    map.Remap(_bgLongRight);
    map.Remap(_longLoadingText);
    map.Remap(_animHide);
}
