/*
 * Runs a popup that asks for a rating, either with five stars, a feedback field and a submit
 * button, or with two buttons that stand for 1 and 5 stars. Both forms end in Submit, which logs
 * the rating and starts a routine that opens the store listing for 4 or 5 stars, shows the thanks
 * and calls Hide. rateValue_ is the state they share: the view, the event, the store decision and
 * the hide report read it. ResetView prepares it in Awake and again at each Show.
 */
#include "services/popups/popup_rating.h"

#include <algorithm>
#include <cctype>

#include "platform/clone_map.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/services/app_identity.h"
#include "services/analytics/i_analytics_logger.h"
#include "services/ui/kit_ui.h"
#include "services/utils/sdk_store.h"

namespace {

// Cuts blanks at both ends and keeps those inside: "  Too HARD " has its first letter at 2 and its
// last at 9, so 8 characters remain and become "too hard". Text of blanks alone gives an empty
// string. The lambda takes an unsigned char because tolower is undefined for negative values.
std::string TrimmedLower(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    std::string out = text.substr(first, last - first + 1);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Skips an unset reference, so a template may leave out pieces. Members call it as ::Show, since
// the plain name would find PopupRating::Show.
void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void PopupRating::Awake() {
    // The field's height first: the template is built with the field showing, so hiding it at
    // the reset shrinks the panel by that much.
    if (_typePopup == Type::Star && _feedbackInput)
        feedbackInputHeight_ = _feedbackInput->gameObject().GetComponent<platform::ui::RectTransform>()->SizeDelta().y;
    ResetView();
    // A close during the thanks after a submit still reports the rating given.
    if (auto* close = _closeButton.Get()) close->onClick.AddListener([this] { Hide(submitted_ ? rateValue_ : -1); });
    if (_typePopup == Type::TwoButtons) {
        // The first button gives 1 star (a "not really" answer), the second 5.
        const auto rate = [this](int stars) {
            // Both buttons are locked before submitting, so a second tap cannot log another
            // rating; ResetView unlocks them.
            for (auto* b : {_button4Star.Get(), _button5Star.Get()})
                if (b) b->SetInteractable(false);
            rateValue_ = stars;
            Submit();
        };
        if (auto* b = _button4Star.Get()) b->onClick.AddListener([rate] { rate(1); });
        if (auto* b = _button5Star.Get()) b->onClick.AddListener([rate] { rate(5); });
        return;
    }
    if (auto* submit = _submitButton.Get()) {
        submit->onClick.AddListener([this] {
            if (auto* s = _submitButton.Get()) s->SetInteractable(false);
            // The stars are locked too: a tap during the thanks would change rateValue_, which
            // SubmitRoutine still reports at its end, and UpdateView would replace the thanks
            // message.
            for (auto& star : _starButtons)
                if (auto* b = star.Get()) b->SetInteractable(false);
            Submit();
        });
    }
    for (std::size_t i = 0; i < _starButtons.size(); ++i) {
        if (auto* star = _starButtons[i].Get()) star->onClick.AddListener([this, i] {
            // The index counts from 0 and ratings from 1, so the fourth star, i = 3, gives 4.
            rateValue_ = static_cast<int>(i) + 1;
            UpdateView();
        });
    }
}

void PopupRating::Show(std::function<void()> onShow) {
    gameObject().SetActive(true);
    // Also clears hidden_, without which the Hide of a repeated showing would report nothing.
    ResetView();
    if (onShow) onShow();
    IAnalyticsLogger::Log("app_review_show");
}

// Takes the submitted rating, or -1 when the popup is closed before a submit. The event is raised
// before the object is destroyed, so listeners run while it still exists; without
// _isAutoHideAndDestroy the object is left as it is.
void PopupRating::Hide(int numStarRate) {
    if (hidden_) return;  // once per showing: the close and the end of the thanks may both come
    hidden_ = true;
    OnPopupHide.Raise(numStarRate);
    if (_isAutoHideAndDestroy) {
        gameObject().SetActive(false);
        platform::Destroy(&gameObject());
    }
}

void PopupRating::ResetView() {
    rateValue_ = 0;
    submitted_ = false;
    hidden_ = false;
    if (_typePopup == Type::TwoButtons) {
        for (auto* b : {_button4Star.Get(), _button5Star.Get()})
            if (b) b->SetInteractable(true);
        return;
    }
    // The preset rating the stars start from; a value such as 7 becomes 5.
    _currentNumStar = std::clamp(_currentNumStar, 0, 5);
    rateValue_ = _currentNumStar;
    UpdateView();
    if (auto* s = _submitButton.Get()) s->SetInteractable(true);
    for (auto& star : _starButtons)
        if (auto* b = star.Get()) b->SetInteractable(true);
}

// Reads the field's own active flag, so the answer does not depend on whether the popup around it
// is active.
bool PopupRating::FeedbackShown() const {
    const auto* field = _feedbackInput.Get();
    return field && field->gameObject().ActiveSelf();
}

void PopupRating::UpdateView() {
    // A rating of 3 shows images 0, 1 and 2 and hides the other two.
    for (std::size_t i = 0; i < _starImages.size(); ++i) ::Show(_starImages[i], static_cast<int>(i) < rateValue_);
    SetStatus(rateValue_ < 4 ? Status::Bad : Status::Good);
    auto* field = _feedbackInput.Get();
    auto* panel = _panelRectTransform.Get();
    if (!field) return;
    const bool wanted = rateValue_ < 4;
    // The panel is resized by a difference, so this must happen only when the field really
    // changes. With the template's 480 panel and 80 field, going from 3 to 4 stars shrinks it to
    // 400; going on to 5 returns here, where a second subtraction would give 320.
    if (wanted == FeedbackShown()) return;
    field->gameObject().SetActive(wanted);
    if (panel) {
        platform::Vector2 size = panel->SizeDelta();
        size.y += wanted ? feedbackInputHeight_ : -feedbackInputHeight_;
        panel->SetSizeDelta(size);
    }
}

void PopupRating::SetStatus(Status status) {
    ::Show(_goodRateMessage, status == Status::Good);
    ::Show(_badRateMessage, status == Status::Bad);
    ::Show(_thankForFeedbackMessage, status == Status::Thanks);
    // When the status has no message object, the normal message stands in for it.
    const platform::Ref<platform::GameObject>& current =
        status == Status::Good ? _goodRateMessage : status == Status::Bad ? _badRateMessage : _thankForFeedbackMessage;
    ::Show(_normalMessage, !current);
}

void PopupRating::Submit() {
    IAnalyticsLogger::Params params{{"status", "star_" + std::to_string(rateValue_)}};
    // Ratings up to 3 carry the feedback, even when it is empty: 3 stars with " Too Slow" sends
    // "star_3" and "too slow".
    if (rateValue_ <= 3 && _feedbackInput) params.emplace_back("message", TrimmedLower(_feedbackInput->GetText()));
    IAnalyticsLogger::Log("app_review_submit", params);
    // Set before the routine starts, because the close button reads it while the thanks are on
    // show.
    submitted_ = true;
    StartRoutine(SubmitRoutine(rateValue_ > 3));
}

platform::Routine PopupRating::SubmitRoutine(bool openStore) {
    if (openStore) {
        // Lets the button's click handler return before the store is opened.
        co_yield platform::NextFrame{};
        (void)SdkStore::OpenListing(platform::AppIdentity::PackageName());  // a failure is only logged
    }
    SetStatus(Status::Thanks);
    // Real time, so the thanks also end while the game's time is stopped. If the player closes the
    // popup during this wait, hidden_ turns the Hide below into nothing.
    co_yield platform::WaitForSecondsRealtime{0.5f};
    Hide(rateValue_);
}

// Points a clone's references at its own pieces instead of the template's; a new reference member
// must be added here, and the lists go entry by entry.
void PopupRating::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_closeButton);
    map.Remap(_panelRectTransform);
    for (auto& r : _starImages) map.Remap(r);
    for (auto& r : _starButtons) map.Remap(r);
    map.Remap(_normalMessage);
    map.Remap(_goodRateMessage);
    map.Remap(_badRateMessage);
    map.Remap(_thankForFeedbackMessage);
    map.Remap(_feedbackInput);
    map.Remap(_submitButton);
    map.Remap(_button4Star);
    map.Remap(_button5Star);
}

PopupRating* BuildPopupRating(PopupRating::Type type) {
    platform::Engine::ConstructionScope scope(platform::Engine::Current());  // Awake sees the wiring
    platform::ui::RectTransform* root = KitUi::OverlayCanvas("PopupRating");
    KitUi::Dimmer(root);
    const bool stars = type == PopupRating::Type::Star;
    auto* panelBox = KitUi::Panel(root, "popup", {460, stars ? 480.f : 330.f});
    platform::Transform* panel = &panelBox->transform();
    // Pieces keep their distance from the panel's top or bottom edge while it grows and shrinks.
    const auto fromTop = [](platform::ui::RectTransform* rt, float x, float y) {
        // Callers give y as a distance down from the top edge, hence the minus sign below.
        rt->SetAnchors({0.5f, 1}, {0.5f, 1});
        rt->SetAnchoredPosition({x, -y});
        return rt;
    };
    const auto fromBottom = [](platform::ui::RectTransform* rt, float x, float y) {
        rt->SetAnchors({0.5f, 0}, {0.5f, 0});
        rt->SetAnchoredPosition({x, y});
        return rt;
    };
    const auto rectOf = [](const platform::Component* c) { return c->gameObject().GetComponent<platform::ui::RectTransform>(); };
    auto* rating = root->gameObject().AddComponent<PopupRating>();
    // Awake chooses which buttons to wire by this value, so it must be set before the construction
    // scope ends.
    rating->_typePopup = type;
    rating->_panelRectTransform = rectOf(panelBox);
    fromTop(rectOf(KitUi::Label(panel, "Enjoying the game?", "title", {340, 56})), 0, 50);
    rating->_closeButton = KitUi::MakeButton(panel, "X", "icon", {52, 52}, {}, "Close").button;
    fromTop(rectOf(rating->_closeButton.Get()), 195, 36);
    // The messages share one spot, 115 below the top, because SetStatus shows one at a time.
    const auto message = [&](const char* text, const char* name) {
        platform::ui::Text* label = KitUi::Label(panel, text, "body", {400, 60}, {}, name);
        fromTop(rectOf(label), 0, 115);
        return platform::Ref<platform::GameObject>(&label->gameObject());
    };
    if (!stars) {
        rating->_normalMessage = message("Do you like playing?", "NormalMessage");
        rating->_thankForFeedbackMessage = message("Thank you for your feedback!", "ThanksMessage");
        // Despite the member's name, Awake wires this button to 1 star.
        rating->_button4Star = KitUi::MakeButton(panel, "Not really", "secondary", {190, 70}, {}, "NotReally").button;
        rating->_button5Star = KitUi::MakeButton(panel, "Love it!", "primary", {190, 70}, {}, "LoveIt").button;
        fromBottom(rectOf(rating->_button4Star.Get()), -105, 70);
        fromBottom(rectOf(rating->_button5Star.Get()), 105, 70);
        return rating;
    }
    rating->_goodRateMessage = message("Thank you! Would you rate us on the store?", "GoodMessage");
    rating->_badRateMessage = message("Sorry to hear that. What should we make better?", "BadMessage");
    rating->_thankForFeedbackMessage = message("Thank you for your feedback!", "ThanksMessage");
    for (int i = 0; i < 5; ++i) {
        KitUi::ButtonView star = KitUi::MakeButton(panel, "\u2606", "ghost", {70, 70}, {}, "Star" + std::to_string(i + 1));
        // Centres run from -160 to 160 in steps of 80, with the third star at 0.
        fromTop(star.rect, -160.f + 80.f * static_cast<float>(i), 190);
        platform::ui::Text* filled = KitUi::Label(star.rect, "\u2605", "gold", {70, 70}, {}, "Filled");
        filled->SetFontSize(star.label->FontSize());
        // Buttons and filled stars are added in the same order, so entry i of both lists belongs
        // to rating i + 1. Only the filled star is switched; the outline beneath it stays.
        rating->_starButtons.emplace_back(star.button);
        rating->_starImages.emplace_back(&filled->gameObject());
    }
    auto* fieldBox = KitUi::Panel(panel, "dark", {400, 80}, {}, "Feedback");
    fromBottom(rectOf(fieldBox), 0, 170);
    auto* field = fieldBox->gameObject().AddComponent<platform::ui::InputField>();
    platform::ui::Text* typed = KitUi::Label(&fieldBox->transform(), "", "body", {380, 70}, {}, "Text");
    typed->alignment = platform::ui::TextAnchor::UpperLeft;
    field->textComponent = typed;
    platform::ui::Text* hint = KitUi::Label(&fieldBox->transform(), "Tell us more (optional)", "body_muted", {380, 70}, {}, "Placeholder");
    hint->alignment = platform::ui::TextAnchor::MiddleCenter;
    field->placeholder = hint;
    // Also bounds the feedback text that Submit puts into the event.
    field->characterLimit = 300;
    rating->_feedbackInput = field;
    rating->_submitButton = KitUi::MakeButton(panel, "Submit", "primary", {220, 70}, {}, "Submit").button;
    fromBottom(rectOf(rating->_submitButton.Get()), 0, 65);
    return rating;
}
