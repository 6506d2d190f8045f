/*
 * Ties the shared counter to the stored gem balance, at factor 1.
 */
#include "home/hud/gem_ui.h"

#include "cards/progress/res_data.h"

GemUI::GemUI() : CurrencyCounterUI({&ResData::Gem, &ResData::SetGem, 1}) {}

void GemUI::AddGem(int32_t gem, float delay, bool isAddData) {
    Add(gem, delay, /*playEffect=*/true, {}, isAddData);
}
