/*
 * Lets the player pick one card from a row of cells and claim it. Set fills the cells, takes the
 * first card as the starting choice and stores the completion action; a tap on a cell leads back
 * to Choose, and Claim acts on the current choice before closing through Hide. Set must run before
 * Claim, because it supplies both the choice and the action.
 */
#include "home/first_purchase/choose_first_card_popup.h"

#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "home/app/global_manager.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"

// ---- ChooseFirstIAPCardItem ----

void ChooseFirstIAPCardItem::Awake() {
    if (bound_ || !_click) return;
    bound_ = true;
    // The cell's popup is read at tap time, so binding can come before SetInfo; a tap while it is
    // unset does nothing.
    _click->onClick.AddListener([self = platform::Ref<ChooseFirstIAPCardItem>(this)] {
        if (self && self->_popup) self->_popup->Choose(self.Get());
    });
}

void ChooseFirstIAPCardItem::SetInfo(std::shared_ptr<CardDataSO> card, ChooseFirstCardPopup* popup) {
    card_ = std::move(card);
    _popup = popup;
    if (_cardInforUI) _cardInforUI->SetInfo(card_, false, false);
}

void ChooseFirstIAPCardItem::SetChosen(bool chosen) {
    if (_choose) _choose->SetActive(chosen);
}

void ChooseFirstIAPCardItem::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_cardInforUI);
    map.Remap(_click);
    map.Remap(_choose);
    map.Remap(_popup);
}

// ---- ChooseFirstCardPopup ----

ChooseFirstCardPopup::ChooseFirstCardPopup(const ChooseFirstCardPopup& other)
    : platform::Component(other),
      _cardItems(other._cardItems),
      _claimBtn(other._claimBtn),
      _closeBtn(other._closeBtn),
      _text(other._text),
      canvasGroup(other.canvasGroup) {}

void ChooseFirstCardPopup::Awake() {
    // A second Awake would otherwise add the listeners again and run each handler twice per tap.
    if (bound_) return;
    bound_ = true;
    const platform::Ref<ChooseFirstCardPopup> self(this);
    if (_claimBtn) _claimBtn->onClick.AddListener([self] {
        if (self && self->IsActiveAndEnabled()) self->Claim();
    });
    if (_closeBtn) _closeBtn->onClick.AddListener([self] {
        if (self && self->IsActiveAndEnabled()) self->Hide();
    });
}

void ChooseFirstCardPopup::Set(const std::vector<std::shared_ptr<CardDataSO>>& cards, std::function<void()> onComplete,
                               bool canClaim) {
    // Cleared first so that a cell from an earlier set can't stay chosen. If no card fits, it
    // stays null and Claim returns at once.
    _currentChoose = nullptr;
    for (std::size_t i = 0; i < _cardItems.size(); ++i) {
        ChooseFirstIAPCardItem* item = _cardItems[i].Get();
        if (!item) continue;
        // A null card hides its cell just as a missing one does.
        const bool filled = i < cards.size() && cards[i];
        item->gameObject().SetActive(filled);
        if (!filled) continue;
        item->SetInfo(cards[i], this);
        if (!_currentChoose) _currentChoose = item;
    }
    if (canvasGroup) {
        // Stops a fade-out left over from Hide, which would work against the fade-in.
        platform::Tweens::Kill(canvasGroup.Get());
        canvasGroup->alpha = 0;
        platform::Tweens::Alpha(*canvasGroup, 1, kFadeSeconds);
    }
    _onComplete = std::move(onComplete);
    for (auto& item : _cardItems)
        if (item) item->SetChosen(false);
    if (_text) _text->gameObject().SetActive(canClaim);
    // This also brings back the button that an earlier Claim switched off.
    if (_claimBtn) _claimBtn->gameObject().SetActive(canClaim);
}

void ChooseFirstCardPopup::Choose(ChooseFirstIAPCardItem* item) {
    if (!item) return;
    // The old mark goes off before the new one comes on, so tapping the chosen cell again leaves
    // it marked.
    if (_currentChoose) _currentChoose->SetChosen(false);
    _currentChoose = item;
    item->SetChosen(true);
}

void ChooseFirstCardPopup::Claim() {
    if (!_currentChoose || !_currentChoose->Card()) return;
    // One card per card reward: the claim is spent here, whatever is tapped afterwards.
    if (_claimBtn) _claimBtn->gameObject().SetActive(false);
    std::function<void()> onComplete = std::move(_onComplete);
    // A moved-from function has no guaranteed state, so it is cleared explicitly. Doing this
    // before the action runs also keeps a new action that it may store through Set.
    _onComplete = nullptr;
    const std::string id = _currentChoose->Card()->ID;
    DataManager* data = DataManager::Instance();
    std::shared_ptr<CardDataSO> card = data && data->cardData ? data->cardData->GetCardDataByID(id) : nullptr;
    if (card) data->cardData->AddCardUnlock(card);
    GlobalManager::ShowRewardClaimPopup({{RewardType::CardPackSamsara, 1}}, card ? id : "", {}, "", 1);
    if (onComplete) onComplete();
    Hide();
}

void ChooseFirstCardPopup::Hide() {
    // Without a canvas group there is no fade to wait for, so the popup switches off at once.
    if (!canvasGroup) return gameObject().SetActive(false);
    platform::Tweens::Kill(canvasGroup.Get());
    platform::Tweens::Alpha(*canvasGroup, 0, kFadeSeconds).OnComplete([self = platform::Ref<ChooseFirstCardPopup>(this)] {
        if (self) self->gameObject().SetActive(false);
    });
}

void ChooseFirstCardPopup::RemapReferences(const platform::CloneMap& map) {
    for (auto& item : _cardItems) map.Remap(item);
    map.Remap(_claimBtn);
    map.Remap(_closeBtn);
    map.Remap(_text);
    map.Remap(canvasGroup);
    map.Remap(_currentChoose);
}
