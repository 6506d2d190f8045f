// PanelReward: the generic reward panel, a list box of RewardItemUI cells over ItemRewardData.
// Its activation handlers, OnPopupInfoChanged and ClaimReward do nothing; UpdateView closes its
// UI element and clears the shared isShow flag. Nothing in the game opens it.
#pragma once

#include <functional>
#include <memory>

#include "framework/quarn_engine/ui/base_box.h"
#include "framework/quarn_engine/ui/ui_element.h"
#include "home/popup_reward/popup_info_reward.h"
#include "home/popup_reward/reward_item_ui.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace _Game::Scripts::HUD::UIPopup::PopupReward {

class PanelReward : public QuarnEngine::UI::BaseBox<RewardItemUI, std::shared_ptr<ItemRewardData>> {
public:
    static inline bool isShow = false;

    platform::Ref<QuarnEngine::UI::UIElement> uiElement;
    platform::Ref<platform::ui::Text> txtTitle;
    platform::Ref<platform::ui::Text> txtMessage;
    platform::Ref<platform::ui::Text> txtOkButton;
    platform::Ref<platform::ui::Text> txtCancelButton;
    platform::Ref<platform::ui::Button> btnOk;
    platform::Ref<platform::ui::Button> btnCancel;
    std::function<void()> _onOkAction;
    std::function<void()> _onCancelAction;
    std::function<void()> _onClaimAction;

    PanelReward() = default;
    PanelReward(const PanelReward& other) = default;

    void OnPopupInfoChanged(const PopupInfoReward&) {}
    void ClaimReward() {}
    void UpdateView();

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace _Game::Scripts::HUD::UIPopup::PopupReward
