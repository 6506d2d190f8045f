// Templates of the daily combo: its popup (built on the offer popups' shared template) and its
// shop tile, which the shop places in its own list.
#pragma once

#include "home/combo/combo_dialog.h"
#include "home/combo/combo_dialog_old.h"
#include "home/combo/combo_shop_item.h"
#include "platform/transform.h"

namespace ComboLayouts {

// The popup, hidden under `parent`.
ComboDialog* BuildComboDialog(platform::Transform* parent);
// The earlier popup (opened by no screen), hidden under `parent`.
ComboDialogOld* BuildComboDialogOld(platform::Transform* parent);
// The shop tile, `width` wide and kShopItemHeight high, shown, under `parent`.
inline constexpr float kShopItemHeight = 250;
ComboShopItem* BuildComboShopItem(platform::Transform* parent, float width);

}  // namespace ComboLayouts
