// TicketUI: the HUD's gacha-ticket counter, a dialog shown and fetched by type; the gold counter's
// twin for ResData::Ticket, shown as stored (no display factor).
//
//   Tolm::DialogManager::Get<TicketUI>()->AddTicket(1, 0.2f);     // +1, stored at once
//   Tolm::DialogManager::Get<TicketUI>()->AddTicket(-cost);        // spend (never below 0)
//
// The behaviour is the coin-flying counter's (home/hud/coin_flight_counter_ui.h): the ticket burst
// (VFXTicket) flies to targetTicket.
#pragma once

#include <cstdint>

#include "home/hud/coin_flight_counter_ui.h"

class TicketUI : public CoinFlightCounterUI {
public:
    // ---- scene data (fillText, posIcon, _uiUpdate: the counter's) ----
    platform::Ref<platform::ui::Text> ticketText;
    // Played `delay` seconds (real time) after a change.
    platform::Ref<platform::ParticleSystem> ticketEffect;
    // UI particle burst of tickets, and the point it flies to.
    platform::Ref<platform::ParticleSystem> VFXTicket;
    platform::Ref<platform::Transform> targetTicket;

    TicketUI();
    TicketUI(const TicketUI& other) = default;

    // Adds `ticket` (negative spends; never below 0) when isAddData, else only animates a change
    // the caller already stored; onCompleted runs when the count ends (at once when inactive).
    void AddTicket(int32_t ticket, float delay = 0.0f, Action onCompleted = {}, bool isAddData = true);

    NamedParts Named() override { return {&ticketText, &ticketEffect, &VFXTicket, &targetTicket}; }
};
