#include "home/gem_ui.h"

#include <utility>

#include "cards/res_data.h"
#include "home/internal/currency_counter.h"

void GemUI::Show(Action onShow) {
    Tolm::Dialog::Show(std::move(onShow));
    Refresh();
}

void GemUI::Refresh() { home::internal::ShowValue(gemText.Get(), ResData::Gem()); }

void GemUI::SetGem(int32_t gem) { home::internal::ShowValue(gemText.Get(), gem); }

void GemUI::AddGem(int32_t gem, float delay, bool isAddData) {
    home::internal::AddToCounter(*this, {gemText.Get(), gemEffect.Get(), fillText.Get(), _uiUpdate.Get()},
                                 {&ResData::Gem, &ResData::SetGem, 1}, gem, delay, /*playEffect=*/true, {},
                                 isAddData);
}

void GemUI::OnDisable() { Refresh(); }

void GemUI::RemapReferences(const platform::CloneMap& map) {
    map.Remap(gemText);
    map.Remap(gemEffect);
    map.Remap(fillText);
    map.Remap(_uiUpdate);
    map.Remap(posIcon);
}
