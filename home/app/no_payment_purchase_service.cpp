/*
 * Confirms each purchase within the call, so the callback runs before Buy returns.
 */
#include "home/app/no_payment_purchase_service.h"

#include "platform/log.h"

void NoPaymentPurchaseService::Buy(const std::string& productId, Done onDone) {
    platform::Log::Info("Purchase: '" + productId + "' confirmed by the stand-in store; no payment was taken");
    if (onDone) onDone(Answer::Confirmed);
}
