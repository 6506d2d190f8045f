/*
 * Runs a dialog of options that closes on a submit or when its countdown ends. Awake saves the
 * layout and the text template, so it must have run before Show, which starts from those values,
 * stores the callbacks and begins the countdown after a second. A click on an option restarts the
 * time, moves the highlight and lets the submit button appear later, while Update counts down.
 * Both ends meet in Hide, which locks the buttons, records the result, reports the index and may
 * destroy the object.
 */
#include "services/popups/option_select_consent.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/clone_map.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/time.h"
#include "services/analytics/analytics_manager.h"
#include "services/data/data_sdk_manager.h"
#include "services/remote/remote_config_manager.h"
#include "services/ui/kit_ui.h"
#include "services/utils/sdk_screen_utils.h"

void OptionSelectButton::SetBg(const std::string& variation) const {
    if (auto* bg = bgImage.Get()) bg->SetStyle("button", variation);
}

std::string OptionSelectConsent::NormalizedName(std::string name) {
    const auto first = name.find_first_not_of(' ');
    name = first == std::string::npos ? std::string() : name.substr(first, name.find_last_not_of(' ') - first + 1);
    // Halves a run of spaces rather than reducing it to one: "  My  Consent " becomes
    // "my_consent", but three inner spaces leave two, so "a   b" becomes "a__b". A name of spaces
    // alone becomes empty.
    std::string single;  // every "  " becomes " ", in one pass
    for (std::size_t i = 0; i < name.size(); ++i) {
        single += name[i];
        if (name[i] == ' ' && i + 1 < name.size() && name[i + 1] == ' ') ++i;
    }
    std::replace(single.begin(), single.end(), ' ', '_');
    std::transform(single.begin(), single.end(), single.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return single;
}

void OptionSelectConsent::Awake() {
    if (auto* scaler = _canvasScaler.Get()) {
        const float match = SdkScreenUtils::IsTablet() ? matchSizeTablet : matchSizePhone;
        // A negative match leaves the scaler as the layout set it.
        if (match >= 0) scaler->matchWidthOrHeight = match;
    }
    if (auto* box = _rectBoxContent.Get()) {
        anchorMinOrg_ = box->AnchorMin();
        anchorMaxOrg_ = box->AnchorMax();
    }
    _consentName = NormalizedName(_consentName);
    // Saved while it still holds the {0} mark; UpdateCountDown writes over the label and builds
    // each new text from this copy.
    if (auto* text = _textCountDown.Get())
        strAutoCloseText_ = text->GetText();
    else if (auto* rich = _textCountDownMeshPro.Get())
        strAutoCloseText_ = rich->GetText();
    for (std::size_t i = 0; i < _optionButtons.size(); ++i)
        if (auto* b = _optionButtons[i].button.Get()) b->onClick.AddListener([this, i] { OptionButtonClick(static_cast<int>(i)); });
    if (auto* submit = _buttonSubmit.Get()) submit->onClick.AddListener([this] { OnSubmitClick(); });
    gameObject().SetActive(false);
}

void OptionSelectConsent::Show(std::function<void(int)> onOptionSelected, std::function<void(int)> onDismissed,
                               int optionSelectIndexDefault) {
    gameObject().SetActive(true);
    if (auto* box = _rectBoxContent.Get()) {
        // Back to the saved anchors first, so that a move made by an earlier Show in another
        // orientation doesn't remain.
        box->SetAnchorMin(anchorMinOrg_);
        box->SetAnchorMax(anchorMaxOrg_);
        if (DataSdkManager::IsRemoveBanner()) {
            const bool portrait = SdkScreenUtils::IsPortrait();
            // One side of the box moves: a y anchor in portrait, an x anchor in landscape. With a
            // saved minimum of (0.06, 0.2) and _minAnchorLeftBottom 0.1, portrait gives (0.06,
            // 0.1) and landscape (0.1, 0.2). At 0 or below, the maximum corner takes
            // _minAnchorRightTop instead.
            if (_minAnchorLeftBottom > 0)
                box->SetAnchorMin(portrait ? platform::Vector2{anchorMinOrg_.x, _minAnchorLeftBottom}
                                           : platform::Vector2{_minAnchorLeftBottom, anchorMinOrg_.y});
            else
                box->SetAnchorMax(portrait ? platform::Vector2{anchorMaxOrg_.x, _minAnchorRightTop}
                                           : platform::Vector2{_minAnchorRightTop, anchorMaxOrg_.y});
        }
    }
    indexSelected_ = optionSelectIndexDefault;
    onOptionSelected_ = std::move(onOptionSelected);
    onDismissed_ = std::move(onDismissed);
    // Ends a delayed start left from an earlier Show, which would otherwise set the new countdown
    // going too early.
    StopCountDown();
    timeCountDown_ = _timeAutoClose;
    if (auto* submit = _buttonSubmit.Get()) submit->gameObject().SetActive(false);
    UpdateCountDown();
    timeNextUpdate_ = TimeInterval;
    // Needs the index and callback stored above: it reports the default choice at once, before any
    // click.
    ApplyHighlight();
    countDownStart_ = StartRoutine(StartCountDownLater());
    AnalyticsManager::LogEvent(_consentName + "_popup_show",
                               SdkParams{{"count", std::to_string(DataSdkManager::UserData::SessionCount())}});
}

platform::Routine OptionSelectConsent::StartCountDownLater() {
    co_yield platform::WaitForSeconds{1.f};
    isStartCount_ = true;
}

void OptionSelectConsent::StopCountDown() {
    isStartCount_ = false;
    if (countDownStart_.Valid()) StopRoutine(countDownStart_);
    countDownStart_ = {};
}

void OptionSelectConsent::Update() {
    if (!isStartCount_) return;
    const float dt = platform::Time::DeltaTime();
    timeCountDown_ -= dt;
    timeNextUpdate_ -= dt;
    // Text and closing are both handled only when the interval is used up, so the popup closes at
    // a refresh and its last number is 0.
    if (timeNextUpdate_ > 0) return;
    UpdateCountDown();
    timeNextUpdate_ = TimeInterval;
    if (timeCountDown_ <= 0) {
        StopCountDown();
        Hide(false);
    }
}

void OptionSelectConsent::UpdateCountDown() {
    timeCountDown_ = std::max(timeCountDown_, 0.f);
    autoCloseMessage_ = strAutoCloseText_;
    // Rounded up, so 4.2 s shows 5 and 0 appears only when the time is used up. Only the first {0}
    // is replaced, and a text without one is shown unchanged.
    if (const auto at = autoCloseMessage_.find("{0}"); at != std::string::npos)
        autoCloseMessage_.replace(at, 3, std::to_string(static_cast<int>(std::ceil(timeCountDown_))));
    if (auto* text = _textCountDown.Get())
        text->SetText(autoCloseMessage_);
    else if (auto* rich = _textCountDownMeshPro.Get())
        rich->SetText(autoCloseMessage_);
}

void OptionSelectConsent::ApplyHighlight() {
    for (const OptionSelectButton& option : _optionButtons) option.SetBg(_bgOptionNormal);
    // An index outside the list, such as -1 for no default, highlights nothing but still goes to
    // the callback.
    if (indexSelected_ >= 0 && indexSelected_ < static_cast<int>(_optionButtons.size()))
        _optionButtons[indexSelected_].SetBg(_bgOptionSelected);
    if (onOptionSelected_) onOptionSelected_(indexSelected_);
}

void OptionSelectConsent::OptionButtonClick(int buttonIndex) {
    ShowSubmitButton();
    indexSelected_ = buttonIndex;
    timeCountDown_ = _timeAutoClose;
    timeNextUpdate_ = TimeInterval;
    UpdateCountDown();
    ApplyHighlight();
}

void OptionSelectConsent::ShowSubmitButton() {
    // Changing the choice while the wait runs doesn't begin it again.
    if (isCoShowSubmitButtonStarted_) return;
    isCoShowSubmitButtonStarted_ = true;
    double seconds = RemoteConfigManager::GetDouble("app_option_select_consent_time_show_submit_btn", -1.0);
    // The default -1, or any negative value, hands over to _timeStartShowSubmit. A remote 0 is a
    // real setting and shows the button on the next frame.
    if (seconds < 0) seconds = _timeStartShowSubmit;
    StartRoutine(ShowSubmitLater(static_cast<float>(seconds)));
}

platform::Routine OptionSelectConsent::ShowSubmitLater(float seconds) {
    if (seconds > 0)
        co_yield platform::WaitForSeconds{seconds};
    else
        co_yield platform::NextFrame{};
    if (auto* submit = _buttonSubmit.Get()) submit->gameObject().SetActive(true);
}

void OptionSelectConsent::Hide(bool isSubmited) {
    StopCountDown();
    // Locked first, so that no click reaches a popup that is closing, or that stays on screen
    // because _isAutoHideAndDestroy is off.
    if (auto* submit = _buttonSubmit.Get()) submit->SetInteractable(false);
    for (const OptionSelectButton& option : _optionButtons)
        if (auto* b = option.button.Get()) b->SetInteractable(false);
    DataSdkManager::UserData::SetIsOptionsConsentSubmited(isSubmited);
    AnalyticsManager::LogEvent(_consentName + "_popup_hide",
                               SdkParams{{"status", std::string(isSubmited ? "submited" : "ignore")},
                                         {"message", std::to_string(indexSelected_)}});
    // The index is reported after a time-out as well, so the callback can't tell from it whether
    // the choice was submitted; that is in the flag stored above.
    if (onDismissed_) onDismissed_(indexSelected_);
    if (_isAutoHideAndDestroy) {
        gameObject().SetActive(false);
        platform::Destroy(&gameObject());
    }
}

void OptionSelectConsent::OnSubmitClick() { Hide(true); }

// Points a clone at its own controls, the two in each option included; one left out would still
// act on the template's.
void OptionSelectConsent::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_buttonSubmit);
    map.Remap(_textCountDown);
    map.Remap(_textCountDownMeshPro);
    for (OptionSelectButton& option : _optionButtons) {
        map.Remap(option.button);
        map.Remap(option.bgImage);
    }
    map.Remap(_rectBoxContent);
    map.Remap(_canvasScaler);
}

OptionSelectConsent* BuildOptionSelectConsent(const std::vector<std::string>& options, const std::string& countdownFormat) {
    platform::Engine::ConstructionScope scope(platform::Engine::Current());  // Awake sees the wiring
    platform::ui::RectTransform* root = KitUi::OverlayCanvas("OptionSelectConsent");
    KitUi::Dimmer(root);
    platform::ui::RectTransform* box = KitUi::Rect(root, "BoxContent", {0, 0});
    box->SetAnchors({0.06f, 0.2f}, {0.94f, 0.8f});
    box->SetSizeDelta({0, 0});
    box->gameObject().AddComponent<platform::ui::StyleBoxGraphic>()->SetStyle("panel", "popup");
    auto* popup = root->gameObject().AddComponent<OptionSelectConsent>();
    popup->_canvasScaler = root->gameObject().GetComponent<platform::ui::CanvasScaler>();
    popup->_rectBoxContent = box;
    KitUi::Label(box, "Your privacy choice", "title", {420, 56}, {0, 230});
    KitUi::Label(box, "Choose how we may use your data. You can change it later in the settings.", "body", {420, 90},
                 {0, 160});
    const float gap = 86;
    // Rows go down from 60 in steps of 86, so three options sit at 60, -26 and -112, with 14
    // between buttons 72 high.
    const float top = 60;
    for (std::size_t i = 0; i < options.size(); ++i) {
        // The style comes from the popup component, which is why that is added before its buttons
        // are made.
        KitUi::ButtonView option = KitUi::MakeButton(box, options[i], popup->_bgOptionNormal, {400, 72},
                                                     {0, top - gap * static_cast<float>(i)}, "Option" + std::to_string(i));
        popup->_optionButtons.push_back({option.button, option.box});
    }
    popup->_textCountDown = KitUi::Label(box, countdownFormat, "caption", {400, 36}, {0, -200}, "CountDown");
    popup->_buttonSubmit = KitUi::MakeButton(box, "Confirm", "success", {240, 72}, {0, -255}, "Submit").button;
    return popup;
}
