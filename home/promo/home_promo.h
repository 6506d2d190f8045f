// HomePromo: the promotion chain as the home screen runs it each time it shows: reads the facts
// from the stores (PromoChain's gate and entries), claims a due subscription reward instead of
// offering anything, opens the picked popup over the hub, marks its cooldown and counts it in
// the run's pacing. Without a dialog manager it does nothing.
#pragma once

#include "home/promo/promo_chain.h"

namespace HomePromo {

// The gate's facts from the stores and the clock.
PromoChain::GateFacts ReadGateFacts();
// The entries' facts from the stores, the combo of the day and the cooldowns.
PromoChain::EntryFacts ReadEntryFacts();
// Runs the chain once; returns the entry it opened (None when it opened nothing).
PromoChain::Entry ShowPromo();

}  // namespace HomePromo
