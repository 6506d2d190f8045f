// The shop's template: the title bar under the HUD counters, the scrolling page (offer sections,
// the combo tile's slot, the card packs with the free pack, the gem section) and the bottom bar
// with the back button. Built hidden under `parent`; returns the behaviour, wired.
#pragma once

#include "home/shop/shop_dialog.h"
#include "platform/transform.h"

namespace platform {
class Templates;
}

namespace HomeLayouts {

ShopDialog* BuildShopDialog(platform::Transform* parent);

// Registers the shop and the first-purchase track at "Dialog/<class name>".
void RegisterShopDialogs(platform::Templates& templates);

}  // namespace HomeLayouts
