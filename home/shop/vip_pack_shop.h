// VipPackShop: the VIP pack's tile: two picture cells, the card count, gold (as shown, x10), gems.
#pragma once

#include "home/shop/base_pack_shop.h"

class VipPackShop : public BasePackShop {
public:
    void InitItem() override;
};
