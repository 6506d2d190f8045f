/*
 * Star presses set the rating, and the rate button reports it, opens the store listing when it is
 * above three, and hides the popup.
 */
#include "home/settings/rating_popup.h"

#include <string>

#include "platform/services/app_identity.h"
#include "services/analytics/analytics_manager.h"
#include "services/utils/sdk_store.h"

// bound_ and _rateValue are not copied, so a clone starts unrated and its own Awake attaches its
// listeners.
RatingPopup::RatingPopup(const RatingPopup& other)
    : Tolm::Dialog(other), _rateButton(other._rateButton), _closeButton(other._closeButton), _starImages(other._starImages),
      _starButtons(other._starButtons) {}

void RatingPopup::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_rateButton);
    map.Remap(_closeButton);
    for (auto& star : _starImages) map.Remap(star);
    for (auto& star : _starButtons) map.Remap(star);
}

void RatingPopup::Awake() {
    // The reset stands before the bound_ check: a repeated Awake clears the rating but adds no
    // second set of listeners.
    _rateValue = 0;
    if (bound_) return;
    bound_ = true;
    const platform::Ref<RatingPopup> self(this);
    if (_rateButton) _rateButton->onClick.AddListener([self] {
        if (self) self->OnRateButtonClicked();
    });
    if (_closeButton) _closeButton->onClick.AddListener([self] {
        if (self) self->OnCloseButtonClicked();
    });
    for (std::size_t i = 0; i < _starButtons.size(); ++i)
        if (_starButtons[i]) _starButtons[i]->onClick.AddListener([self, i] {
            if (self) self->OnStarButtonClicked(static_cast<int>(i));
        });
}

// Index 2 means a rating of 3: images 0 to 2 are switched on and later ones off.
void RatingPopup::OnStarButtonClicked(int index) {
    _rateValue = index + 1;
    for (std::size_t i = 0; i < _starImages.size(); ++i)
        if (_starImages[i]) _starImages[i]->SetActive(static_cast<int>(i) <= index);
}

// With no star chosen the event carries "star0" and the popup just hides.
void RatingPopup::OnRateButtonClicked() {
    AnalyticsManager::LogEvent("rate_click", "ui_name", "star" + std::to_string(_rateValue));
    if (_rateValue > 3) SdkStore::OpenListing(platform::AppIdentity::PackageName());
    Hide();
}
