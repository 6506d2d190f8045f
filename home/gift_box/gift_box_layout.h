// Templates of the gift box: the panel with its three boxes, and the floating gift-box button.
// Each builds hidden under `parent` and returns its behaviour, wired.
#pragma once

#include "home/gift_box/gift_box_btn_ctrl.h"
#include "home/gift_box/gift_box_panel.h"
#include "platform/transform.h"

namespace GiftBoxLayouts {

GiftBoxPanel* BuildGiftBoxPanel(platform::Transform* parent);
GiftBoxBtnCtrl* BuildGiftBoxBtnCtrl(platform::Transform* parent);

}  // namespace GiftBoxLayouts
