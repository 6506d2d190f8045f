#pragma once
// OptionSelectConsent: a kit popup that offers a row of options (consent choices, for instance),
// highlights the chosen one, counts down and closes by itself when the player does nothing, and
// records whether a choice was submitted (stored "app_options_consent_submited": 1 when submitted,
// 0 when the countdown closed it). The multiple-choice sibling of the age gate, with its
// countdown and submit-button rules:
//
// Road: built hidden -> Show (the default option highlighted; the countdown starts after 1 s of
// game time and updates its text every 0.5 s) -> every option press restarts the countdown and,
// the first time, shows the submit button after "app_option_select_consent_time_show_submit_btn"
// seconds (else _timeStartShowSubmit; one frame when not above 0) -> submit (Hide(true)) or the
// countdown's end (Hide(false)) -> onDismissed(index); destroyed when _isAutoHideAndDestroy.
//
// Events (all sinks, values as text): <name>_popup_show with "count" = the session counter, and
// <name>_popup_hide with "status" = "submited" or "ignore" and "message" = the chosen index, where
// <name> is _consentName trimmed, double blanks made single, blanks made "_", in lower case.
//
// Looks come from the theme: an option's background is the button style variation
// _bgOptionNormal or _bgOptionSelected (the template's pictures and tints of the original).
// No screen of this game shows it. The layout is BuildOptionSelectConsent's.

#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math/vector2.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style_box_graphic.h"
#include "platform/ui/text.h"

// One option of the popup.
struct OptionSelectButton {
    platform::Ref<platform::ui::Button> button;
    platform::Ref<platform::ui::StyleBoxGraphic> bgImage;
    // Gives the background the button style `variation` (when there is a background).
    void SetBg(const std::string& variation) const;
};

class OptionSelectConsent : public platform::Component {
public:
    static constexpr float TimeInterval = 0.5f;

    // Template data and references.
    std::string _consentName = "option_select";
    float _timeAutoClose = 5;
    float _timeStartShowSubmit = 0;
    bool _isAutoHideAndDestroy = false;
    platform::Ref<platform::ui::Button> _buttonSubmit;
    platform::Ref<platform::ui::Text> _textCountDown;          // used when present
    platform::Ref<platform::ui::Text> _textCountDownMeshPro;   // rich text, else
    std::vector<OptionSelectButton> _optionButtons;
    std::string _bgOptionNormal = "secondary", _bgOptionSelected = "primary";
    platform::Ref<platform::ui::RectTransform> _rectBoxContent;
    float _minAnchorLeftBottom = 0.1f, _minAnchorRightTop = -1;
    platform::Ref<platform::ui::CanvasScaler> _canvasScaler;
    float matchSizePhone = 0, matchSizeTablet = 1;

    void Show(std::function<void(int)> onOptionSelected, std::function<void(int)> onDismissed,
              int optionSelectIndexDefault);
    void Hide(bool isSubmited);
    void OptionButtonClick(int buttonIndex);
    void OnSubmitClick();

    const std::string& ConsentName() const { return _consentName; }
    int IndexSelected() const { return indexSelected_; }
    const std::string& AutoCloseMessage() const { return autoCloseMessage_; }
    bool IsCounting() const { return isStartCount_; }

    void RemapReferences(const platform::CloneMap& map) override;

    // The event prefix made of a consent name (see above).
    static std::string NormalizedName(std::string name);

protected:
    void Awake() override;
    void Update() override;

private:
    void StopCountDown();
    void UpdateCountDown();
    void ApplyHighlight();
    void ShowSubmitButton();
    platform::Routine StartCountDownLater();
    platform::Routine ShowSubmitLater(float seconds);

    float timeCountDown_ = 0, timeNextUpdate_ = 0;
    bool isStartCount_ = false, isCoShowSubmitButtonStarted_ = false;
    platform::Vector2 anchorMinOrg_, anchorMaxOrg_;
    std::string strAutoCloseText_, autoCloseMessage_;
    std::function<void(int)> onOptionSelected_, onDismissed_;
    int indexSelected_ = -1;
    platform::RoutineHandle countDownStart_;
};

// The popup's template: a dimmed overlay canvas, a box with the title, one button per option
// label, the countdown line (format with "{0}") and the submit button.
OptionSelectConsent* BuildOptionSelectConsent(const std::vector<std::string>& options,
                                              const std::string& countdownFormat = "Closing in {0} s");
