// WaitingDialog: the loading overlay: a long loading screen (two halves, a text and a closing
// animation) while scenes, battles and mini-games load, or a small spinner while a short wait runs.
//
//   auto* wait = Tolm::DialogManager::Show<WaitingDialog>();   // short by default after every Show
//   wait->SetLongLoading(true);                                 // the caller picks the long screen
//   ...
//   Tolm::DialogManager::Hide<WaitingDialog>(onHidden);         // long: closes over 0.6 s real time
//   wait->SetAutoHide(3, cb);                                   // cb after 3 s real time, then hides
//
// Long mode: the long screen and its text show, the spinner's backdrop and the spinner do not (the
// spinner sits at _orgLoadingPos); short mode the other way round (spinner at the centre). Every
// layout puts the long screen's halves back at their start positions. Hiding the long screen hides
// the medium-rectangle ad (through `mrecAds`, when set), hides the text, plays _animHide and, 0.6 s
// of real time later, hides the dialog; the short overlay hides at once. A Show during those 0.6 s
// cancels the pending close (the overlay stays up for the new caller) and runs the onHide actions
// of the cancelled hide at once, so nobody waits for it; a Hide while the close is pending joins it. Timed steps use real time,
// so they run while a dialog has stopped game time.
#pragma once

#include <vector>

#include "framework/dialog/dialog.h"
#include "home/app/i_mrec_ads.h"
#include "platform/anim/timeline.h"
#include "platform/game_object.h"
#include "platform/math/vector2.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/ui/rect_transform.h"

class WaitingDialog : public Tolm::Dialog {
public:
    // Real seconds the long screen's closing plays before the dialog hides.
    static constexpr float kLongHideSeconds = 0.6f;

    // ---- scene data ----
    platform::Ref<platform::GameObject> _bgShortLoading;      // the spinner's backdrop
    platform::Ref<platform::ui::RectTransform> _rectShortLoading;  // the spinner
    platform::Ref<platform::GameObject> _bgLongLoading;       // the long loading screen
    platform::Ref<platform::ui::RectTransform> _bgLongLeft;   // its two halves
    platform::Ref<platform::ui::RectTransform> _bgLongRight;
    platform::Ref<platform::GameObject> _longLoadingText;
    platform::Ref<platform::Timeline> _animHide;  // the long screen's closing animation
    platform::Vector2 _orgLoadingPos{0.0f, -170.0f};
    platform::Vector2 _orgLongLeftPos{-5.0f, 0.0f};
    platform::Vector2 _orgLongRightPos{5.0f, 0.0f};
    // The ads facade, for the medium rectangle under the long screen; none: nothing to hide.
    IMRecAds* mrecAds = nullptr;

    // ---- state ----
    // Long screen or spinner; callers may set it before calling SetVisible.
    bool _isLongLoading = true;
    // Real time of the last Show.
    float _timeStartShowing = 0.0f;

    WaitingDialog() = default;
    WaitingDialog(const WaitingDialog& other) = default;

    // Remembers the time, switches to the spinner, lays out, then the dialog's show.
    void Show(Action onShow = {}) override;
    // The spinner hides at once; the long screen closes first (see above), then the dialog's hide.
    // Show first cancels a pending close.
    void Hide(Action onHide = {}) override;
    // Sets the mode and lays out.
    void SetLongLoading(bool isLong);
    // Lays out for the current mode.
    void SetVisible();
    // After `time` seconds of real time runs `cb` when set, then hides the overlay. Stops when the
    // overlay is deactivated first; refused (with a warning) on an inactive overlay.
    void SetAutoHide(float time, Action cb = {});

    void OnDisable() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    static void RunHides(std::vector<Action> hides);
    platform::Routine CloseLongScreen();
    void CancelClosing();

    platform::RoutineHandle closing_;
    std::vector<Action> closingHides_;
    platform::Routine AutoHide(float time, Action cb);
};
