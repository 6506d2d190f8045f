// VipPack: the VIP pack's offer popup; its tiles show the showcase card, the four bonus packs,
// the gold and the gems.
#pragma once

#include "home/promo/base_promo.h"

class VipPack : public BasePromo {
public:
    void SetupItem() override;
};
