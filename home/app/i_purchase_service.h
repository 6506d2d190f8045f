// IPurchaseService: the store through which every real-money offer is bought: a product id is
// bought and the answer comes back once, on the main thread. Offers are granted only on a
// confirmed answer. NoPaymentPurchaseService stands in while the game has no store; tests drive
// every answer with a fake.
#pragma once

#include <functional>
#include <string>

class IPurchaseService {
public:
    enum class Answer { Confirmed, Failed, Cancelled };
    using Done = std::function<void(Answer)>;

    virtual ~IPurchaseService() = default;
    // Buys `productId`; `onDone` runs exactly once with the answer, on the main thread (possibly at once).
    virtual void Buy(const std::string& productId, Done onDone) = 0;
};
