/*
 * Connects the ticket balance in ResData to the shared currency helpers, which do the counting,
 * the label and the flying icons. AddTicket and AddGold2 both end in Add, differing in which flag
 * they fix. OnFillCoin leaves its callbacks in cb_Fill and cb_Complete for the later burst events,
 * while OnFillCoin2 hands its completion straight to the helper.
 */
#include "home/ticket_ui.h"

#include <utility>

#include "cards/res_data.h"
#include "home/internal/coin_flight.h"
#include "home/internal/currency_counter.h"

namespace {

home::internal::CurrencyBalance TicketBalance() { return {&ResData::Ticket, &ResData::SetTicket, 1}; }

}  // namespace

// A new scene reference has to be added both here and in RemapReferences, or clones lose it or
// keep pointing at the original's object.
TicketUI::TicketUI(const TicketUI& other)
    : Tolm::Dialog(other),
      ticketText(other.ticketText),
      ticketEffect(other.ticketEffect),
      fillText(other.fillText),
      posIcon(other.posIcon),
      _uiUpdate(other._uiUpdate),
      VFXTicket(other.VFXTicket),
      targetTicket(other.targetTicket) {}

void TicketUI::Show(Action onShow) {
    Tolm::Dialog::Show(std::move(onShow));
    Refresh();
    if (VFXTicket && posIcon) VFXTicket->transform().SetPosition(posIcon->Position());
}

void TicketUI::Refresh() { home::internal::ShowValue(ticketText.Get(), ResData::Ticket()); }

void TicketUI::UpdateUI(int32_t ticket) { home::internal::ShowValue(ticketText.Get(), ticket); }

void TicketUI::AddTicket(int32_t ticket, float delay, Action onCompleted, bool isAddData) {
    Add(ticket, delay, /*playEffect=*/true, std::move(onCompleted), isAddData);
}

void TicketUI::AddGold2(int32_t ticket, float delay, bool playVFX, Action onCompleted) {
    Add(ticket, delay, playVFX, std::move(onCompleted), /*isAddData=*/true);
}

// With isAddData false the caller has already stored the change: after raising the balance from 5
// to 8 it passes 3, and the 3 is not stored again.
void TicketUI::Add(int32_t ticket, float delay, bool playEffect, Action onCompleted, bool isAddData) {
    home::internal::AddToCounter(*this, {ticketText.Get(), ticketEffect.Get(), fillText.Get(), _uiUpdate.Get()},
                                 TicketBalance(), ticket, delay, playEffect, std::move(onCompleted), isAddData);
}

// The callbacks are stored before the burst starts, so its first event already finds them.
void TicketUI::OnFillCoin(platform::Vector3 position, Action cbFill, Action cbComplete) {
    cb_Fill = std::move(cbFill);
    cb_Complete = std::move(cbComplete);
    home::internal::PlayCoinBurst(VFXTicket.Get(), targetTicket.Get(), position);
}

// cb_Fill and cb_Complete are left alone, so a burst started by OnFillCoin keeps its own
// callbacks.
void TicketUI::OnFillCoin2(platform::Vector3 position, Action /*cbFill*/, Action cbComplete) {
    home::internal::FlyCoins(VFXTicket.Get(), targetTicket.Get(), position, std::move(cbComplete));
}

void TicketUI::PlayFillCoinSfx() { home::internal::PlayCoinArrivedSound(cb_Fill); }

// The callback is kept after it runs, so a second event from the same burst runs it again.
void TicketUI::OnAction() {
    if (cb_Complete) cb_Complete();
}

// A count cut short by deactivation would leave a half-way number in the text; this puts the
// stored balance back.
void TicketUI::OnDisable() { Refresh(); }

void TicketUI::RemapReferences(const platform::CloneMap& map) {
    map.Remap(ticketText);
    map.Remap(ticketEffect);
    map.Remap(fillText);
    map.Remap(posIcon);
    map.Remap(_uiUpdate);
    map.Remap(VFXTicket);
    map.Remap(targetTicket);
}
