/*
 * Ties the coin-flying counter to the stored tickets at factor 1, so stored and shown amounts
 * match.
 */
#include "home/hud/ticket_ui.h"

#include <utility>

#include "cards/progress/res_data.h"

TicketUI::TicketUI() : CoinFlightCounterUI({&ResData::Ticket, &ResData::SetTicket, 1}) {}

void TicketUI::AddTicket(int32_t ticket, float delay, Action onCompleted, bool isAddData) {
    Add(ticket, delay, /*playEffect=*/true, std::move(onCompleted), isAddData);
}
