// IBattleRewardCounters: the HUD's currency counters the result dialogs pay into (GoldUI, GemUI,
// TicketUI): each add is written to the stored balance at once and counted up on screen. The
// home shell implements it; tests use a fake.
#pragma once

#include <cstdint>

class IBattleRewardCounters {
public:
    virtual ~IBattleRewardCounters() = default;
    // GoldUI::AddGold(gold, 0, none, true): `gold` in stored units.
    virtual void AddGold(int32_t gold) = 0;
    // GemUI::AddGem(gem, 0, true).
    virtual void AddGem(int32_t gem) = 0;
    // TicketUI::AddTicket(ticket, 0, none, true).
    virtual void AddTicket(int32_t ticket) = 0;
};
