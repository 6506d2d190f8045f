/*
 * Shows the stored gold and hands changes to the shared currency counter helpers, together with
 * this dialog's widgets and a balance built from ResData's getter, setter and display factor.
 * AddGold and AddGold2 both end in Add. The coin burst is a separate path: OnFillCoin keeps two
 * callbacks, and the burst's events reach them later through PlayFillCoinSfx and OnAction.
 */
#include "home/gold_ui.h"

#include <utility>

#include "cards/res_data.h"
#include "home/internal/coin_flight.h"
#include "home/internal/currency_counter.h"

namespace {

home::internal::CurrencyBalance GoldBalance() { return {&ResData::Gold, &ResData::SetGold, ResData::MulNumVisualGold}; }

}  // namespace

GoldUI::GoldUI(const GoldUI& other)
    : Tolm::Dialog(other),
      goldText(other.goldText),
      goldEffect(other.goldEffect),
      fillText(other.fillText),
      posIcon(other.posIcon),
      _uiUpdate(other._uiUpdate),
      VFXCoin(other.VFXCoin),
      targetCoin(other.targetCoin) {}

void GoldUI::Show(Action onShow) {
    Tolm::Dialog::Show(std::move(onShow));
    Refresh();
    if (VFXCoin && posIcon) VFXCoin->transform().SetPosition(posIcon->Position());
}

// Widened to 64 bits before the multiplication: 300,000,000 units times 10 is 3,000,000,000, which
// no longer fits an int32.
void GoldUI::Refresh() { home::internal::ShowValue(goldText.Get(), int64_t{ResData::Gold()} * ResData::MulNumVisualGold); }

void GoldUI::UpdateUI(int32_t gold) { home::internal::ShowValue(goldText.Get(), gold); }

void GoldUI::AddGold(int32_t gold, float delay, Action onCompleted, bool isAddData) {
    Add(gold, delay, /*playEffect=*/true, std::move(onCompleted), isAddData);
}

void GoldUI::AddGold2(int32_t gold, float delay, bool playVFX, Action onCompleted) {
    Add(gold, delay, playVFX, std::move(onCompleted), /*isAddData=*/true);
}

void GoldUI::Add(int32_t gold, float delay, bool playEffect, Action onCompleted, bool isAddData) {
    home::internal::AddToCounter(*this, {goldText.Get(), goldEffect.Get(), fillText.Get(), _uiUpdate.Get()},
                                 GoldBalance(), gold, delay, playEffect, std::move(onCompleted), isAddData);
}

void GoldUI::OnFillCoin(platform::Vector3 position, Action cbFill, Action cbComplete) {
    // Both callbacks are stored before the burst starts, so its events find these and not the
    // previous burst's.
    cb_Fill = std::move(cbFill);
    cb_Complete = std::move(cbComplete);
    home::internal::PlayCoinBurst(VFXCoin.Get(), targetCoin.Get(), position);
}

void GoldUI::OnFillCoin2(platform::Vector3 position, Action /*cbFill*/, Action cbComplete) {
    // The callback goes straight to the flight, so the callbacks of an earlier OnFillCoin stay
    // untouched.
    home::internal::FlyCoins(VFXCoin.Get(), targetCoin.Get(), position, std::move(cbComplete));
}

void GoldUI::PlayFillCoinSfx() { home::internal::PlayCoinArrivedSound(cb_Fill); }

void GoldUI::OnAction() {
    if (cb_Complete) cb_Complete();
}

// Keeps an in-between number of a running count from staying on the label.
void GoldUI::OnDisable() { Refresh(); }

void GoldUI::RemapReferences(const platform::CloneMap& map) {
    map.Remap(goldText);
    map.Remap(goldEffect);
    map.Remap(fillText);
    map.Remap(posIcon);
    map.Remap(_uiUpdate);
    map.Remap(VFXCoin);
    map.Remap(targetCoin);
}
