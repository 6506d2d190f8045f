#pragma once
// PopupAgeConsent: the kit's age gate. It asks the player's age with two step buttons (11 stands
// for "under 12", 36 for "over 35"), counts down and closes by itself when the player does
// nothing, and stores that an age was submitted (only on submit; the age itself is not kept).
//
// Road: Show(onDismissed) logs "age_popup_show", resets to age 20 and a full countdown, and after
// 1 s of game time starts counting down _timeAutoClose seconds (the text is refreshed every
// 0.5 s). The first age change starts the submit button's delay (remote
// "app_age_consent_time_show_submit_btn", else _timeStartShowSubmit; none: the next frame); every
// change restarts the countdown. Submit stores "app_age_consent_submited" = 1, logs
// "age_popup_submit" with the age and dismisses; a countdown that runs out dismisses without
// either. The caller then Hides it ("age_popup_hide"). Events carry their count as text.
//
// The template wires the fields; the countdown text's own text is its format (with "{0}").

#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/math/vector2.h"
#include "platform/routine.h"

namespace platform::ui {
class Button;
class CanvasScaler;
class RectTransform;
class Text;
}  // namespace platform::ui

class PopupAgeConsent : public platform::Component {
public:
    static constexpr int StartAge = 20;
    static constexpr int MinAge = 12;
    static constexpr int MaxAge = 35;
    static constexpr float TimeInterval = 0.5f;

    // Wired by the template.
    platform::ui::CanvasScaler* _canvasScaler = nullptr;
    platform::ui::Button* _buttonSubmit = nullptr;
    platform::ui::Button* _buttonNext = nullptr;
    platform::ui::Button* _buttonPrev = nullptr;
    platform::ui::Text* _textAge = nullptr;
    platform::ui::Text* _textCountDown = nullptr;
    platform::ui::RectTransform* _rectBoxContent = nullptr;
    float _timeAutoClose = 5;
    float _timeStartShowSubmit = 0;
    bool _isAutoHideAndDestroy = false;
    float _minAnchorLeftBottom = 0.1f;
    float _minAnchorRightTop = -1;
    float matchSizePhone = 0;
    float matchSizeTablet = 1;

    void Show(std::function<void()> onDismissed);
    void Hide();
    void OnSubmitClick();
    void OnNextAgeClick();
    void OnPrevAgeClick();

    int AgeUser() const { return _ageUser; }
    bool IsCounting() const { return _isStartCount; }

protected:
    void Awake() override;
    void Update() override;

private:
    void SubmitAge(bool isSubmited);
    void UpdateAge();
    void UpdateCountDown();
    void ShowSubmitButton();
    void ChangeAge(int step);
    platform::Routine CoStartCount();
    platform::Routine CoShowSubmitButton();

    std::function<void()> _onDismissed;
    float _timeCountDown = 0;
    float _timeNextUpdate = 0;
    int _ageUser = StartAge;
    bool _isStartCount = false;
    bool _isCoShowSubmitButtonStarted = false;
    platform::Vector2 _anchorMinOrg;
    platform::Vector2 _anchorMaxOrg;
    std::string _strAutoCloseText;
    platform::RoutineHandle startCount_;
};
