/*
 * Displays one stored balance and passes its changes to the shared add routine, while the derived
 * counter names the text, effect and burst through Named().
 */
#include "home/hud/currency_counter_ui.h"

#include <utility>

void CurrencyCounterUI::Show(Action onShow) {
    Tolm::Dialog::Show(std::move(onShow));
    Refresh();
    const NamedParts parts = Named();
    if (parts.burst && *parts.burst && posIcon) (*parts.burst)->transform().SetPosition(posIcon->Position());
}

// Widened to 64 bits before the factor is applied, so a large balance does not overflow.
void CurrencyCounterUI::Refresh() { ShowAmount(int64_t{balance_.get()} * balance_.factor); }

void CurrencyCounterUI::ShowAmount(int64_t value) { home::internal::ShowValue(Named().text->Get(), value); }

void CurrencyCounterUI::Add(int32_t amount, float delay, bool playEffect, Action onCompleted, bool isAddData) {
    const NamedParts parts = Named();
    home::internal::AddToCounter(*this, {parts.text->Get(), parts.effect->Get(), fillText.Get(), _uiUpdate.Get()},
                                 balance_, amount, delay, playEffect, std::move(onCompleted), isAddData);
}

// Puts the stored balance back in the text, so hiding the counter in mid-count leaves no partial
// number.
void CurrencyCounterUI::OnDisable() { Refresh(); }

void CurrencyCounterUI::RemapReferences(const platform::CloneMap& map) {
    const NamedParts parts = Named();
    map.Remap(*parts.text);
    map.Remap(*parts.effect);
    map.Remap(fillText);
    map.Remap(posIcon);
    map.Remap(_uiUpdate);
    // Null for a counter without a burst, such as GemUI; text and effect must be given.
    if (parts.burst) map.Remap(*parts.burst);
    if (parts.burstTarget) map.Remap(*parts.burstTarget);
}
