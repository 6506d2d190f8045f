// RatingPopup: asks for a one-to-five-star rating; four or five stars open the game's store
// listing page. The card box screen opens it once, early in the game.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/dialog/dialog.h"
#include "platform/clone_map.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui/button.h"

class RatingPopup : public Tolm::Dialog {
public:
    platform::Ref<platform::ui::Button> _rateButton;
    platform::Ref<platform::ui::Button> _closeButton;
    std::vector<platform::Ref<platform::GameObject>> _starImages;
    std::vector<platform::Ref<platform::ui::Button>> _starButtons;
    std::int32_t _rateValue = 0;

    RatingPopup() = default;
    RatingPopup(const RatingPopup& other);

    void Awake() override;
    void RemapReferences(const platform::CloneMap& map) override;

    void OnStarButtonClicked(int index);
    void OnRateButtonClicked();
    void OnCloseButtonClicked() { Hide(); }

private:
    bool bound_ = false;
};
