// RemoveAdDiscount: the remove-ads discount's offer popup, with the gems it adds and the
// countdown of the discount's limited time.
#pragma once

#include "home/promo/base_promo.h"
#include "home/hud/time_notify.h"

class RemoveAdDiscount : public BasePromo {
public:
    platform::Ref<TimeNotify> _timeNotify;  // optional

    void RemapReferences(const platform::CloneMap& map) override;
    void Show(Action onShow = {}) override;
    void SetupItem() override;
};
