/*
 * Ties the coin-flying counter to the stored gold; the factor scales the text, while adds stay in
 * stored units.
 */
#include "home/hud/gold_ui.h"

#include <utility>

#include "cards/progress/res_data.h"

GoldUI::GoldUI() : CoinFlightCounterUI({&ResData::Gold, &ResData::SetGold, ResData::MulNumVisualGold}) {}

void GoldUI::AddGold(int32_t gold, float delay, Action onCompleted, bool isAddData) {
    Add(gold, delay, /*playEffect=*/true, std::move(onCompleted), isAddData);
}
