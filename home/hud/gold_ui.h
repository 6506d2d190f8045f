// GoldUI: the HUD's gold counter, a dialog shown and fetched by type.
//
//   Tolm::DialogManager::Get<GoldUI>()->AddGold(5, 0.2f);            // +50 shown, 5 units stored
//   Tolm::DialogManager::Get<GoldUI>()->AddGold(-price);               // spend (never below 0)
//   Tolm::DialogManager::Get<GoldUI>()->AddGold2(gold, 0, false, done); // no effect
//
// Gold is stored in units (ResData::Gold) and shown multiplied by ResData::MulNumVisualGold. The
// behaviour is the coin-flying counter's (home/hud/coin_flight_counter_ui.h): the coin burst (VFXCoin)
// flies to targetCoin.
#pragma once

#include <cstdint>

#include "home/hud/coin_flight_counter_ui.h"

class GoldUI : public CoinFlightCounterUI {
public:
    // ---- scene data (fillText, posIcon, _uiUpdate: the counter's) ----
    platform::Ref<platform::ui::Text> goldText;
    // Played `delay` seconds (real time) after a change.
    platform::Ref<platform::ParticleSystem> goldEffect;
    // UI particle burst of coins, and the point it flies to.
    platform::Ref<platform::ParticleSystem> VFXCoin;
    platform::Ref<platform::Transform> targetCoin;

    GoldUI();
    GoldUI(const GoldUI& other) = default;

    // Adds `gold` units (negative spends; the balance never goes below 0) when isAddData, else only
    // animates a change the caller already stored; onCompleted runs when the count ends (at once
    // on an inactive counter).
    void AddGold(int32_t gold, float delay = 0.0f, Action onCompleted = {}, bool isAddData = true);

    NamedParts Named() override { return {&goldText, &goldEffect, &VFXCoin, &targetCoin}; }
};
