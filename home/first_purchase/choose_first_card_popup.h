// ChooseFirstCardPopup: the card choice of the first-purchase track: a few cards, the first one
// chosen (no mark shows until a card is tapped), and, when claiming is allowed, a note and the
// claim button. Claim adds the chosen card to the collection, shows it in the reward popup, runs
// the completion action once and closes the choice; the close button fades it out.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "cards/catalogue/card_data_so.h"
#include "home/first_purchase/choose_first_iap_card_item.h"
#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

class ChooseFirstCardPopup : public platform::Component {
public:
    static constexpr float kFadeSeconds = 0.25f;

    std::vector<platform::Ref<ChooseFirstIAPCardItem>> _cardItems;
    platform::Ref<platform::ui::Button> _claimBtn, _closeBtn;
    platform::Ref<platform::ui::Text> _text;  // shown only when claiming is allowed
    platform::Ref<platform::ui::CanvasGroup> canvasGroup;

    ChooseFirstCardPopup() = default;
    ChooseFirstCardPopup(const ChooseFirstCardPopup& other);

    void Awake() override;
    void RemapReferences(const platform::CloneMap& map) override;

    // Cell i shows cards[i] (cells beyond the cards hide); the first is the current choice.
    void Set(const std::vector<std::shared_ptr<CardDataSO>>& cards, std::function<void()> onComplete, bool canClaim);
    void Choose(ChooseFirstIAPCardItem* item);
    void Claim();
    void Hide();

    ChooseFirstIAPCardItem* CurrentChoice() const { return _currentChoose.Get(); }

private:
    std::function<void()> _onComplete;
    platform::Ref<ChooseFirstIAPCardItem> _currentChoose;
    bool bound_ = false;
};
