// Templates of the offer popups, the ultimate-card offer and the hub's offer buttons. Each popup
// builder makes its template hidden under `parent` and returns its behaviour, wired; Register adds
// every popup (the daily combo's too) as "Dialog/<TypeName>".
#pragma once

#include "home/promo/box_special.h"
#include "home/promo/first_time_top_up.h"
#include "home/promo/gem_sale.h"
#include "home/promo/remove_ad_discount.h"
#include "home/promo/starter_pack.h"
#include "home/promo/ur_card_reward.h"
#include "home/promo/vip_pack.h"
#include "platform/templates.h"
#include "platform/transform.h"

class HomeUI;

namespace PromoLayouts {

StarterPack* BuildStarterPack(platform::Transform* parent);
VipPack* BuildVipPack(platform::Transform* parent);
RemoveAdDiscount* BuildRemoveAdDiscount(platform::Transform* parent);
GemSale* BuildGemSale(platform::Transform* parent);
BoxSpecial* BuildBoxSpecial(platform::Transform* parent);
FirstTimeTopUp* BuildFirstTimeTopUp(platform::Transform* parent);
URCardReward* BuildURCardReward(platform::Transform* parent);

// The hub's offer buttons in two columns under `parent` (stretched over the hub's stage, `width`
// wide), beside the showcase; sets the hub's _leftPromoButtonParent and _buttonPromos.
void BuildPromoButtons(platform::Transform* parent, float width, HomeUI& hub);

// Registers every offer popup's template.
void Register(platform::Templates& templates);

}  // namespace PromoLayouts
