// IBattleRewardCounters: the HUD's currency counters the result dialogs show their rewards on
// (GoldUI, GemUI, TicketUI). The rewards are stored when the result is taken (PvpResultDialog);
// an add here only counts an amount already stored up on screen. The home shell implements it;
// tests use a fake.
#pragma once

#include <cstdint>

class IBattleRewardCounters {
public:
    virtual ~IBattleRewardCounters() = default;
    // GoldUI::AddGold(gold, 0, none, false): `gold` in stored units.
    virtual void AddGold(int32_t gold) = 0;
    // GemUI::AddGem(gem, 0, false).
    virtual void AddGem(int32_t gem) = 0;
    // TicketUI::AddTicket(ticket, 0, none, false).
    virtual void AddTicket(int32_t ticket) = 0;
};
