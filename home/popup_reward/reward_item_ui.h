// RewardItemUI: one cell of the generic reward panel: an icon and an amount with an entrance
// effect. setData hides the content for an item without an icon; otherwise it shows "x{amount}"
// (nothing for an amount of 0 or less), the icon and its appear element, and 100 ms later
// restarts the tween effect. Deactivated, it empties its amount text.
#pragma once

#include <memory>

#include "framework/quarn_engine/ui/base_item.h"
#include "framework/quarn_engine/ui/ui_element.h"
#include "home/popup_reward/popup_info_reward.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/tween/tween_player.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace _Game::Scripts::HUD::UIPopup::PopupReward {

class RewardItemUI : public QuarnEngine::UI::BaseItem<std::shared_ptr<ItemRewardData>> {
public:
    static constexpr float kEffectDelay = 0.1f;

    platform::Ref<QuarnEngine::UI::UIElement> uiElementAppear;
    platform::Ref<platform::TweenPlayer> tweenEffect;
    platform::Ref<platform::GameObject> content;
    platform::Ref<platform::ui::Text> txtValue;
    platform::Ref<platform::ui::Image> iconReward;

    RewardItemUI() = default;
    RewardItemUI(const RewardItemUI& other) = default;

    void setData(const std::shared_ptr<ItemRewardData>& data) override;
    // After 100 ms, restarts and plays the tween effect (nothing when it is gone by then).
    void ShowEffect();

    void OnDisable() override;
    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace _Game::Scripts::HUD::UIPopup::PopupReward
