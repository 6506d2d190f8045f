/*
 * Fills one reward cell from its data, then starts its entrance and a delayed tween; data without
 * an icon hides the cell's content instead.
 */
#include "home/popup_reward/reward_item_ui.h"

#include <string>

#include "platform/clone_map.h"

namespace _Game::Scripts::HUD::UIPopup::PopupReward {

void RewardItemUI::setData(const std::shared_ptr<ItemRewardData>& data) {
    BaseItem::setData(data);
    if (!data || !data->iconReward) {
        // The old text and sprite stay set but unseen, and no new effect is scheduled.
        if (content) content->SetActive(false);
        return;
    }
    // An earlier item without an icon may have hidden the content.
    if (content) content->SetActive(true);
    if (txtValue) txtValue->SetText(data->amount > 0 ? "x" + std::to_string(data->amount) : "");
    if (iconReward) iconReward->SetSprite(data->iconReward);
    if (uiElementAppear) uiElementAppear->show();
    ShowEffect();
}

void RewardItemUI::ShowEffect() {
    // The callback runs later, so it checks this reference before touching the cell.
    platform::Ref<RewardItemUI> self(this);
    InvokeRealtime("effect", kEffectDelay, [self] {
        if (!self || !self->tweenEffect) return;
        self->tweenEffect->Reset();
        self->tweenEffect->Play();
    });
}

void RewardItemUI::OnDisable() {
    if (txtValue) txtValue->SetText("");
}

void RewardItemUI::RemapReferences(const platform::CloneMap& map) {
    map.Remap(uiElementAppear);
    map.Remap(tweenEffect);
    map.Remap(content);
    map.Remap(txtValue);
    map.Remap(iconReward);
}

}  // namespace _Game::Scripts::HUD::UIPopup::PopupReward
