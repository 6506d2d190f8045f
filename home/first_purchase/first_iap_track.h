// FirstIAPTrack: the first-purchase reward track as the promotion chain and the hub's offer
// buttons see it (its stored state lives in FirstIAPManager). Start-up installs one on
// PromoServices.
#pragma once

#include "home/promo/i_first_purchase_track.h"

class FirstIAPTrack final : public IFirstPurchaseTrack {
public:
    bool IsBuyFirstIAP() const override;
    bool HasBoughtButNotFinished() const override;
    bool CanCollectNow() const override;
    void ShowDialog() override;
};
