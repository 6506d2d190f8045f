// StarterPackShop: the starter pack's tile: gold (as shown, x10), gems and items.
#pragma once

#include "home/shop/base_pack_shop.h"

class StarterPackShop : public BasePackShop {
public:
    void InitItem() override;
};
