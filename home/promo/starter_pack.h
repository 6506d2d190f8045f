// StarterPack: the starter pack's offer popup; its tiles show the packs, the gold and the gems.
#pragma once

#include "home/promo/base_promo.h"

class StarterPack : public BasePromo {
public:
    void SetupItem() override;
};
