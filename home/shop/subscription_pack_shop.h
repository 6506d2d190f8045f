// SubscriptionPackShop: the weekly subscription's tile: its daily gems, packs and ad removal.
#pragma once

#include "home/shop/base_pack_shop.h"

class SubscriptionPackShop : public BasePackShop {
public:
    void InitItem() override;
};
