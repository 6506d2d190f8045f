/*
 * Lays out the bottom bar and passes its clicks to handlers set by the owning screen. Awake wires
 * the buttons, with listeners that look up the stored handler at click time. OnEnable lays out and
 * subscribes to taken offers; OnDisable drops that subscription and any relayout still waiting.
 * UpdateView picks the special button and works out the height.
 */
#include "home/hub/bottom_controls.h"

#include "home/rewards/offer_events.h"
#include "platform/clone_map.h"
#include "platform/game_object.h"
#include "platform/services/screen_metrics.h"
#include "services/data/data_sdk_manager.h"

// The click handlers and offerToken_ are left out. A copied token would let the clone's OnDisable
// end the original's subscription; the clone gets its own in OnEnable.
BottomControls::BottomControls(const BottomControls& other)
    : platform::Component(other),
      _btnBack(other._btnBack),
      _typeSpecialButton(other._typeSpecialButton),
      _btnSpecialButtons(other._btnSpecialButtons),
      _canvasGroup(other._canvasGroup),
      canvasUI(other.canvasUI),
      ads(other.ads) {}

// Null when the transform is not a RectTransform; SetHeight then does nothing.
platform::ui::RectTransform* BottomControls::Rect() const {
    return dynamic_cast<platform::ui::RectTransform*>(&const_cast<BottomControls*>(this)->transform());
}

void BottomControls::Awake() {
    platform::Ref<BottomControls> self(this);
    if (_btnBack) {
        // The handler is read at the click, so AddOnBackClick works before or after Awake and a
        // later handler replaces the earlier one.
        _btnBack->onClick.AddListener([self] {
            if (self && self->_onBackClick) self->_onBackClick();
        });
    }
    for (const platform::Ref<platform::ui::Button>& button : _btnSpecialButtons) {
        if (!button) continue;
        button->onClick.AddListener([self] {
            if (self && self->_onSpecialButtonClick) self->_onSpecialButtonClick();
        });
    }
}

void BottomControls::OnEnable() {
    UpdateView();
    SetActiveButtons(true);
    SetActiveSpecials(true);
    platform::Ref<BottomControls> self(this);
    offerToken_ = OfferEvents::OnOfferTaken.Subscribe([self](EPackId) {
        if (!self) return;
        // OnDisable cancels the delayed call by this same name, so the two strings must match.
        self->Invoke("relayout", kRelayoutAfterOfferSeconds, [self] {
            if (self && self->gameObject().ActiveInHierarchy()) self->UpdateView();
        });
    });
}

void BottomControls::OnDisable() {
    if (offerToken_ != 0) OfferEvents::OnOfferTaken.Unsubscribe(offerToken_);
    // 0 means not subscribed, so a repeated OnDisable does not unsubscribe the same token twice.
    offerToken_ = 0;
    CancelInvoke("relayout");
}

void BottomControls::AddOnBackClick(Action action) {
    if (action) _onBackClick = std::move(action);
}

void BottomControls::AddOnSpecialButtonClick(Action action) {
    if (action) _onSpecialButtonClick = std::move(action);
}

void BottomControls::ActiveButtonBack(bool active) {
    if (_btnBack) _btnBack->gameObject().SetActive(active);
}

void BottomControls::SetActiveButtons(bool active) {
    if (!_canvasGroup) return;
    _canvasGroup->interactable = active;
    _canvasGroup->alpha = active ? 1.0f : 0.5f;
}

void BottomControls::SetActiveSpecials(bool active) {
    for (const platform::Ref<platform::ui::Button>& button : _btnSpecialButtons) {
        if (button) button->SetInteractable(active);
    }
}

void BottomControls::SetHeight(float height) {
    if (platform::ui::RectTransform* rect = Rect()) {
        rect->SetSizeWithCurrentAnchors(platform::ui::RectTransform::Axis::Vertical, height);
    }
}

void BottomControls::UpdateView() {
    if (!_btnSpecialButtons.empty()) {
        for (const platform::Ref<platform::ui::Button>& button : _btnSpecialButtons) {
            if (button) button->gameObject().SetActive(false);
        }
        // None is 0 and the buttons count from 1, so Fill (3) gives index 2, while None gives -1,
        // fails the range test and leaves all special buttons hidden.
        const int index = static_cast<int>(_typeSpecialButton) - 1;
        if (index >= 0 && index < static_cast<int>(_btnSpecialButtons.size()) && _btnSpecialButtons[index]) {
            _btnSpecialButtons[index]->gameObject().SetActive(true);
        }
    }
    const float bottomInset = platform::ScreenMetrics::SafeArea().y;
    float pixels = bottomInset;
    if (!DataSdkManager::IsRemoveBanner()) pixels = ads ? ads->GetBannerHeightInPx() : bottomInset;
    // Layout units are pixels divided by the scale: a 180 pixel banner at scale 1.5 makes the bar
    // 120 units high.
    const float scale = canvasUI ? canvasUI->ScaleFactor() : 1.0f;
    SetHeight(pixels / scale);
}

// ads is a plain pointer and not remapped, so a clone uses the same facade as its original.
void BottomControls::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_btnBack);
    for (auto& button : _btnSpecialButtons) map.Remap(button);
    map.Remap(_canvasGroup);
    map.Remap(canvasUI);
}
