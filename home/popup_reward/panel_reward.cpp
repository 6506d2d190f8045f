/*
 * Closes the generic reward panel and redirects its references when it is cloned.
 */
#include "home/popup_reward/panel_reward.h"

#include "platform/clone_map.h"

namespace _Game::Scripts::HUD::UIPopup::PopupReward {

void PanelReward::UpdateView() {
    if (uiElement) uiElement->close();
    // The flag is static: closing one panel clears it for all.
    isShow = false;
}

void PanelReward::RemapReferences(const platform::CloneMap& map) {
    map.Remap(uiElement);
    map.Remap(txtTitle);
    map.Remap(txtMessage);
    map.Remap(txtOkButton);
    map.Remap(txtCancelButton);
    map.Remap(btnOk);
    map.Remap(btnCancel);
}

}  // namespace _Game::Scripts::HUD::UIPopup::PopupReward
