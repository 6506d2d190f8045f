/*
 * Sends coins to a counter, taking the burst and its target from the derived counter through
 * Named(), which must supply both. OnFillCoin keeps its callbacks for the burst's events to run;
 * OnFillCoin2 passes its completion straight on and leaves the kept ones alone.
 */
#include "home/hud/coin_flight_counter_ui.h"

#include <utility>

#include "home/internal/coin_flight.h"

void CoinFlightCounterUI::AddGold2(int32_t amount, float delay, bool playVFX, Action onCompleted) {
    Add(amount, delay, playVFX, std::move(onCompleted), /*isAddData=*/true);
}

void CoinFlightCounterUI::OnFillCoin(platform::Vector3 position, Action cbFill, Action cbComplete) {
    // Stored before the burst starts, so its events find the new callbacks.
    cb_Fill = std::move(cbFill);
    cb_Complete = std::move(cbComplete);
    const NamedParts parts = Named();
    home::internal::PlayCoinBurst(parts.burst->Get(), parts.burstTarget->Get(), position);
}

void CoinFlightCounterUI::OnFillCoin2(platform::Vector3 position, Action /*cbFill*/, Action cbComplete) {
    const NamedParts parts = Named();
    home::internal::FlyCoins(parts.burst->Get(), parts.burstTarget->Get(), position, std::move(cbComplete));
}

void CoinFlightCounterUI::PlayFillCoinSfx() { home::internal::PlayCoinArrivedSound(cb_Fill); }

void CoinFlightCounterUI::OnAction() {
    if (cb_Complete) cb_Complete();
}
