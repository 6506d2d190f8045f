#pragma once
// PopupRating: the kit's own rating popup. The player rates with stars (Star) or with one of two
// buttons (TwoButtons); a rating of 3 or less may carry written feedback and only thanks, a
// higher one first opens the application's store listing page (a frame after the submit). Both
// are reported to the analytics service only ("app_review_show", "app_review_submit" with
// "status" = "star_<n>" and, for a low rating with a feedback field, "message" = the feedback
// trimmed and in lower case). After the thanks (0.5 s of real time) it hides with the rating,
// or with -1 when closed before a submit (a close during the thanks hides at once with the
// rating), and by default destroys itself. One hide event per showing.
//
// No screen of this game opens it (the game has its own rating dialog); a screen that wants it
// builds it with BuildPopupRating and calls Show.
//
//   PopupRating* popup = BuildPopupRating(PopupRating::Type::Star);
//   popup->OnPopupHide.Subscribe([](int stars) { ... });
//   popup->Show();

#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "services/core/sdk_event.h"

class PopupRating : public platform::Component {
public:
    enum class Type { Star = 0, TwoButtons = 1 };

    // Template data and references.
    Type _typePopup = Type::Star;
    bool _isUseInAppReview = true;  // not consulted: the store page is always used
    bool _isAutoHideAndDestroy = true;
    int _currentNumStar = 5;        // preselected stars (clamped to 0..5 when shown)
    platform::Ref<platform::ui::Button> _closeButton;
    platform::Ref<platform::ui::RectTransform> _panelRectTransform;
    std::vector<platform::Ref<platform::GameObject>> _starImages;  // the filled stars
    std::vector<platform::Ref<platform::ui::Button>> _starButtons;
    platform::Ref<platform::GameObject> _normalMessage, _goodRateMessage, _badRateMessage, _thankForFeedbackMessage;
    platform::Ref<platform::ui::InputField> _feedbackInput;
    platform::Ref<platform::ui::Button> _submitButton;
    platform::Ref<platform::ui::Button> _button4Star, _button5Star;

    // Raised when it hides: the stars given, or -1 when closed. Main thread.
    SdkEvent<int> OnPopupHide;

    void Show(std::function<void()> onShow = {});
    void Hide(int numStarRate);

    int Rating() const { return rateValue_; }
    void RemapReferences(const platform::CloneMap& map) override;

protected:
    void Awake() override;

private:
    enum class Status { Good = 0, Bad = 1, Thanks = 2 };
    void ResetView();
    void UpdateView();
    void SetStatus(Status status);
    void Submit();
    platform::Routine SubmitRoutine(bool openStore);
    bool FeedbackShown() const;

    int rateValue_ = 0;
    bool submitted_ = false;  // this showing's rating was submitted
    bool hidden_ = false;     // this showing's hide event was raised
    float feedbackInputHeight_ = 0;
};

// The popup's template: a dimmed overlay canvas, the panel with its title and messages, and for
// Star five star buttons, the feedback field and the submit button, for TwoButtons the two
// buttons; a close button at the top.
PopupRating* BuildPopupRating(PopupRating::Type type);
