/*
 * Runs the age prompt on three values: the chosen age, the seconds left and whether the clock is
 * running. Show resets them and starts a routine that lets Update count; each step button goes
 * through ChangeAge, which refills the clock. The submit button and an expired clock both end in
 * SubmitAge, which hands over to the caller's callback. Awake has to run first, because Show and
 * UpdateCountDown work from the anchors and the text format it saves.
 */
#include "services/widgets/popup_age_consent.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/invariant.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "services/analytics/analytics_manager.h"
#include "services/data/data_sdk_manager.h"
#include "services/remote/remote_config_manager.h"
#include "services/utils/sdk_screen_utils.h"

namespace {
void LogCount(std::string_view event, int count) {
    AnalyticsManager::LogEvent(event, "count", SdkParamValue(std::to_string(count)));
}
}  // namespace

void PopupAgeConsent::Awake() {
    if (_canvasScaler != nullptr) {
        float match = SdkScreenUtils::IsTablet() ? matchSizeTablet : matchSizePhone;
        // A negative setting leaves the scaler's own match alone; 0 is a real value, so it is
        // applied.
        if (match >= 0) _canvasScaler->matchWidthOrHeight = match;
    }
    if (_buttonSubmit != nullptr) _buttonSubmit->onClick.AddListener([this] { OnSubmitClick(); });
    if (_buttonNext != nullptr) _buttonNext->onClick.AddListener([this] { OnNextAgeClick(); });
    if (_buttonPrev != nullptr) _buttonPrev->onClick.AddListener([this] { OnPrevAgeClick(); });
    if (_rectBoxContent != nullptr) {
        _anchorMinOrg = _rectBoxContent->AnchorMin();
        _anchorMaxOrg = _rectBoxContent->AnchorMax();
    }
    // Read before the first UpdateCountDown, which overwrites the text and with it the "{0}"
    // placeholder.
    if (_textCountDown != nullptr) _strAutoCloseText = _textCountDown->GetText();
}

void PopupAgeConsent::Show(std::function<void()> onDismissed) {
    LogCount("age_popup_show", DataSdkManager::UserData::SessionCount());
    gameObject().SetActive(true);
    if (_rectBoxContent != nullptr) {
        _rectBoxContent->SetAnchors(_anchorMinOrg, _anchorMaxOrg);
        if (DataSdkManager::IsRemoveBanner()) {
            // No banner to keep clear of: the box grows into its space.
            bool portrait = SdkScreenUtils::IsPortrait();
            // The default 0.1 takes this branch: in portrait the box's foot goes to 10 % of its
            // parent's height and its left edge stays as laid out.
            if (_minAnchorLeftBottom > 0) {
                _rectBoxContent->SetAnchorMin(portrait ? platform::Vector2(_anchorMinOrg.x, _minAnchorLeftBottom)
                                                       : platform::Vector2(_minAnchorLeftBottom, _anchorMinOrg.y));
            } else {
                _rectBoxContent->SetAnchorMax(portrait ? platform::Vector2(_anchorMaxOrg.x, _minAnchorRightTop)
                                                       : platform::Vector2(_minAnchorRightTop, _anchorMaxOrg.y));
            }
        }
    }
    _onDismissed = std::move(onDismissed);
    _isStartCount = false;
    _timeCountDown = _timeAutoClose;
    UpdateCountDown();
    if (_buttonSubmit != nullptr) {
        _buttonSubmit->gameObject().SetActive(false);
        _buttonSubmit->SetInteractable(true);
    }
    _timeNextUpdate = TimeInterval;
    _ageUser = StartAge;
    UpdateAge();
    // A start routine left from an earlier Show would set the clock running before this Show's own
    // second is over.
    if (startCount_.Valid()) StopRoutine(startCount_);
    startCount_ = StartRoutine(CoStartCount());
}

platform::Routine PopupAgeConsent::CoStartCount() {
    co_yield platform::WaitForSeconds{1.0f};
    _isStartCount = true;
    // Drops the handle of the routine that is just ending, so the next Show has nothing to stop.
    startCount_ = {};
}

void PopupAgeConsent::Update() {
    if (!_isStartCount) return;
    float dt = platform::Time::DeltaTime();
    _timeCountDown -= dt;
    _timeNextUpdate -= dt;
    // Expiry is tested only when the text is refreshed, so the popup can close up to about half a
    // second after the time is used up.
    if (_timeNextUpdate > 0) return;
    UpdateCountDown();
    _timeNextUpdate = TimeInterval;
    if (_timeCountDown <= 0) {
        _isStartCount = false;
        SubmitAge(false);
    }
}

void PopupAgeConsent::UpdateCountDown() {
    if (_timeCountDown < 0) _timeCountDown = 0;
    if (_textCountDown != nullptr) {
        // Rounded up, so 4.4 s left reads 5 and 0 appears only when no time is left.
        _textCountDown->SetText(platform::Invariant::Format(_strAutoCloseText, static_cast<int>(std::ceil(_timeCountDown))));
    }
}

void PopupAgeConsent::UpdateAge() {
    if (_textAge == nullptr) return;
    if (_ageUser >= MaxAge + 1) _textAge->SetText(platform::Invariant::Format(">{0}", MaxAge));
    else if (_ageUser <= MinAge - 1) _textAge->SetText(platform::Invariant::Format("<{0}", MinAge));
    else _textAge->SetText(std::to_string(_ageUser));
}

void PopupAgeConsent::ChangeAge(int step) {
    ShowSubmitButton();
    _timeNextUpdate = TimeInterval;
    // Refills the clock but does not start it: a click within the first second still waits for
    // CoStartCount.
    _timeCountDown = _timeAutoClose;
    UpdateCountDown();
    // The age stops one step outside the range: from 35 a step up gives 36, and another stays at
    // 36. Such a click still restarts the countdown above.
    _ageUser = step > 0 ? std::min(_ageUser + 1, MaxAge + 1) : std::max(_ageUser - 1, MinAge - 1);
    UpdateAge();
}

void PopupAgeConsent::OnNextAgeClick() { ChangeAge(+1); }
void PopupAgeConsent::OnPrevAgeClick() { ChangeAge(-1); }

void PopupAgeConsent::ShowSubmitButton() {
    if (_isCoShowSubmitButtonStarted) return;
    _isCoShowSubmitButtonStarted = true;
    StartRoutine(CoShowSubmitButton());
}

platform::Routine PopupAgeConsent::CoShowSubmitButton() {
    float seconds = static_cast<float>(RemoteConfigManager::GetDouble("app_age_consent_time_show_submit_btn", -1));
    // Only a negative remote value falls back to the field; a remote 0 counts as set and shows the
    // button on the next frame.
    if (seconds < 0) seconds = _timeStartShowSubmit;
    if (seconds > 0) {
        co_yield platform::WaitForSeconds{seconds};
    } else {
        co_yield platform::NextFrame{};
    }
    if (_buttonSubmit != nullptr) _buttonSubmit->gameObject().SetActive(true);
}

void PopupAgeConsent::SubmitAge(bool isSubmited) {
    // Stops the clock before the callback runs, so Update cannot submit a second time by timeout.
    _isStartCount = false;
    if (_buttonSubmit != nullptr) _buttonSubmit->SetInteractable(false);
    if (isSubmited) {
        DataSdkManager::UserData::SetIsAgeConsentSubmited(true);
        LogCount("age_popup_submit", _ageUser);
    }
    if (auto dismissed = std::move(_onDismissed)) dismissed();
    _onDismissed = nullptr;
}

void PopupAgeConsent::OnSubmitClick() { SubmitAge(true); }

void PopupAgeConsent::Hide() {
    LogCount("age_popup_hide", DataSdkManager::UserData::SessionCount());
    // With the flag off, as by default, Hide only logs and leaves the object active.
    if (_isAutoHideAndDestroy) {
        gameObject().SetActive(false);
        platform::Destroy(&gameObject());
    }
}
