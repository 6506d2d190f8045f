/*
 * Each cell owns one reward and stands between the tap and that reward. A tap goes to the open
 * dialog's ClaimReward when canCollect is set, and otherwise to the reward's ShowInfo. The cell
 * never changes canCollect or its own look by itself: the setters wait for a caller.
 */
#include "home/first_purchase/first_iap_pack_item.h"

#include "framework/dialog/dialog_manager.h"
#include "home/first_purchase/first_iap_dialog.h"
#include "platform/ui/theme.h"

// The reward is cloned because each cell is its sole owner. listening_ is left out and starts
// false, so the copy adds its own click listener when enabled.
FirstIAPPackItem::FirstIAPPackItem(const FirstIAPPackItem& other)
    : platform::Component(other),
      _activeObjects(other._activeObjects),
      _lockObject(other._lockObject),
      _colelect(other._colelect),
      _num(other._num),
      _dayNum(other._dayNum),
      _clickBtn(other._clickBtn),
      canCollect(other.canCollect),
      _fristReward(other._fristReward ? other._fristReward->Clone() : nullptr) {}

void FirstIAPPackItem::OnEnable() {
    // The listener is never removed, so the flag keeps a second enabling from adding another and
    // claiming twice per tap.
    if (listening_ || !_clickBtn) return;
    listening_ = true;
    _clickBtn->onClick.AddListener([self = platform::Ref<FirstIAPPackItem>(this)] {
        if (self && self->IsActiveAndEnabled()) self->OnClick();
    });
}

RewardType FirstIAPPackItem::GetRewardType() const {
    return _fristReward ? _fristReward->GetRewardType() : RewardType::Gem;
}

int FirstIAPPackItem::Quantities() const { return _fristReward ? _fristReward->GetQuantities() : 0; }

void FirstIAPPackItem::SetLock(bool locked) {
    if (_lockObject) _lockObject->SetActive(locked);
}

void FirstIAPPackItem::SetCollect(bool collected) {
    if (_colelect) _colelect->SetActive(collected);
}

void FirstIAPPackItem::SetPackActive(bool active) {
    for (auto& object : _activeObjects)
        if (object) object->SetActive(active);
    if (_num) _num->SetColor(platform::Color(platform::ui::Theme::Current().GetColor(active ? "text" : "gold")));
}

void FirstIAPPackItem::Collect(IFristReward::Callback onDone) {
    // When onDone runs is up to the reward: gems and packs call it at once, a card reward hands it
    // to the card choice. Without a reward it is not called.
    if (_fristReward) _fristReward->Collect(std::move(onDone));
}

void FirstIAPPackItem::OnClick() {
    if (canCollect) {
        if (auto* dialog = Tolm::DialogManager::Get<FirstIAPDialog>()) dialog->ClaimReward();
        return;
    }
    if (_fristReward) _fristReward->ShowInfo();
}

void FirstIAPPackItem::RemapReferences(const platform::CloneMap& map) {
    for (auto& object : _activeObjects) map.Remap(object);
    map.Remap(_lockObject);
    map.Remap(_colelect);
    map.Remap(_num);
    map.Remap(_dayNum);
    map.Remap(_clickBtn);
}
