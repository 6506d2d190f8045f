// CoinFlightCounterUI: a currency counter that also flies its coins (GoldUI, TicketUI). The burst
// (Named().burst) flies to Named().burstTarget; its events, bound in the scene, call
// PlayFillCoinSfx and OnAction.
#pragma once

#include <cstdint>

#include "home/hud/currency_counter_ui.h"
#include "platform/math/vector3.h"

class CoinFlightCounterUI : public CurrencyCounterUI {
public:
    // The current burst's callbacks (set by OnFillCoin).
    Action cb_Complete;
    Action cb_Fill;

    // Text = `value` as given (no factor).
    void UpdateUI(int32_t value) { ShowAmount(value); }
    // The add that always stores, with the effect only when playVFX.
    void AddGold2(int32_t amount, float delay = 0.0f, bool playVFX = true, Action onCompleted = {});

    // Stores the burst's callbacks (dropping the previous ones), aims the burst target at
    // `position` and plays the burst.
    void OnFillCoin(platform::Vector3 position, Action cbFill = {}, Action cbComplete = {});
    // Aims the burst target at `position` and flies 10 icons to it; cbComplete runs 1 s after the
    // last icon is spawned (cbFill is not used).
    void OnFillCoin2(platform::Vector3 position, Action cbFill = {}, Action cbComplete = {});
    // Burst event: runs cb_Fill when set, then plays "coin_collect_appear".
    void PlayFillCoinSfx();
    // Burst event: runs cb_Complete when set.
    void OnAction();

protected:
    using CurrencyCounterUI::CurrencyCounterUI;
    // A clone takes the scene data; the burst's callbacks stay behind.
    CoinFlightCounterUI(const CoinFlightCounterUI& other) : CurrencyCounterUI(other) {}
};
