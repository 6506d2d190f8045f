// OfferEvents::OnOfferTaken: the news that the player took an offer (its kind), raised once per
// confirmed purchase through GlobalManager::BuyOffer. GlobalManager grants on it; the bottom bar,
// the banner spacer, the shop and the first-purchase track listen. Subscribers are dropped when
// the engine shuts down.
#pragma once

#include "cards/progress/e_pack_id.h"
#include "services/core/sdk_event.h"

struct OfferEvents {
    inline static SdkEvent<EPackId> OnOfferTaken{SdkEventScope::Engine};
};
