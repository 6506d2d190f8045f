/*
 * Binds a currency counter to the stored gem balance and forwards additions to it.
 */
#include "home/gem_ui.h"

#include "cards/res_data.h"

GemUI::GemUI() : CurrencyCounterUI({&ResData::Gem, &ResData::SetGem, 1}) {}

void GemUI::AddGem(int32_t gem, float delay, bool isAddData) {
    Add(gem, delay, /*playEffect=*/true, {}, isAddData);
}
