/*
 * Picks the combo of the day on waking and keeps it for the popup, the shop tile and the offer
 * grant to read. Init leaves the choice and its storage to DailyComboSelector and copies the
 * chosen entry out of comboItems, so the table must be filled before Awake. The offer event works
 * the other way: taking today's offer sets the stored flag that ShowDialog tests.
 */
#include "home/combo/combo_manager.h"

#include "home/combo/daily_combo_selector.h"
#include "home/rewards/offer_events.h"
#include "platform/engine.h"

namespace _Games::KorScripts::Combo {

// offerToken_ is left at 0, so a copy's OnDestroy does not cancel the original's subscription; the
// copy gets its own in Awake.
ComboManager::ComboManager(const ComboManager& other)
    : Tolm::SingletonMono<ComboManager>(other), comboItems(other.comboItems), currentCombo(other.currentCombo),
      todayComboId(other.todayComboId) {}

void ComboManager::Awake() {
    Init();
    offerToken_ = OfferEvents::OnOfferTaken.Subscribe([ref = platform::Ref<ComboManager>(this)](EPackId id) {
        if (ref && ref->currentCombo.epackId == id) DailyComboSelector::SetBuyPackToday(true);
    });
}

void ComboManager::OnDestroy() {
    if (offerToken_ != 0) OfferEvents::OnOfferTaken.Unsubscribe(offerToken_);
    offerToken_ = 0;
}

void ComboManager::Init() {
    // An empty table passes -1 as the special index and gets -1 back, which ends in an empty
    // ComboItem below.
    todayComboId = DailyComboSelector::GetTodayComboId(comboItems, static_cast<int32_t>(comboItems.size()) - 1,
                                                       kForceSpecialDay, platform::Engine::Current().Random());
    if (DailyComboSelector::IsValidComboId(todayComboId, static_cast<int32_t>(comboItems.size()))) {
        currentCombo = comboItems[static_cast<size_t>(todayComboId)];
    } else {
        currentCombo = comboItems.empty() ? ComboItem{} : comboItems[0];
    }
}

bool ComboManager::ShowDialog() const {
    // The index is tested first, because reading the flag can reset and save it.
    return todayComboId == kSpecialComboId && !DailyComboSelector::IsBuyPackToday();
}

float ComboManager::getResetTime() const { return DailyComboSelector::GetTimeRemainingToNextDay(); }

const ComboItem* ComboManager::GetComboByPackId(EPackId offer) const {
    for (const ComboItem& combo : comboItems) {
        if (combo.epackId == offer) return &combo;
    }
    return nullptr;
}

std::optional<std::vector<std::pair<int32_t, int32_t>>> ComboManager::PacksOf(EPackId offer) const {
    const ComboItem* combo = GetComboByPackId(offer);
    if (!combo) return std::nullopt;
    std::vector<std::pair<int32_t, int32_t>> lots;
    for (const CardComboConfig& lot : combo->cardComboConfig) lots.emplace_back(static_cast<int32_t>(lot.rarity), lot.quantities);
    return lots;
}

}  // namespace _Games::KorScripts::Combo
