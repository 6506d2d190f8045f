// GemUI: the HUD's gem counter, a dialog shown and fetched by type. Gems are shown as stored
// (ResData::Gem); there is no coin flight and no completion action.
//
//   Tolm::DialogManager::Get<GemUI>()->AddGem(20, 0.2f);          // +20, stored at once
//   Tolm::DialogManager::Get<GemUI>()->AddGem(20, 0.2f, false);   // the caller already stored it
//
// The behaviour is the currency counter's (home/hud/currency_counter_ui.h).
#pragma once

#include <cstdint>

#include "home/hud/currency_counter_ui.h"

class GemUI : public CurrencyCounterUI {
public:
    // ---- scene data (fillText, posIcon, _uiUpdate: the counter's) ----
    platform::Ref<platform::ui::Text> gemText;
    // Played `delay` seconds (real time) after a change.
    platform::Ref<platform::ParticleSystem> gemEffect;

    GemUI();
    GemUI(const GemUI& other) = default;

    // Text = `gem` as given.
    void SetGem(int32_t gem) { ShowAmount(gem); }
    // Adds `gem` (negative spends; never below 0) when isAddData, else only animates a change the
    // caller already stored.
    void AddGem(int32_t gem, float delay = 0.0f, bool isAddData = true);

    NamedParts Named() override { return {&gemText, &gemEffect}; }
};
