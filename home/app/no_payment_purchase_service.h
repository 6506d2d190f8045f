// NoPaymentPurchaseService: the purchase stand-in of this build, which has no store: every
// purchase is confirmed at once, and the log says that no payment was taken.
#pragma once

#include "home/app/i_purchase_service.h"

class NoPaymentPurchaseService final : public IPurchaseService {
public:
    void Buy(const std::string& productId, Done onDone) override;
};
