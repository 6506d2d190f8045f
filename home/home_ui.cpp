/*
 * Fills the power and collection texts from the data manager when the home screen is shown, then
 * runs the dialog's own show and applies the showcase model rule. With no data manager the texts
 * keep what they had, and the screen still opens.
 */
#include "home/home_ui.h"

#include <string>

#include "cards/card_data_manager.h"
#include "cards/data_manager.h"
#include "cards/res_data.h"
#include "platform/clone_map.h"
#include "platform/engine.h"

void HomeUI::Show(Action onShow) {
    if (const DataManager* data = DataManager::Find()) {
        if (powerText) powerText->SetText("Power " + std::to_string(data->ScorePVP()));
        if (collectionText && data->cardData) {
            const std::size_t owned = data->cardData->ListCardsUnlock.size();
            collectionText->SetText(std::to_string(owned) + (owned == 1 ? " card collected" : " cards collected"));
        }
    }
    Tolm::Dialog::Show(std::move(onShow));
    ActiveModelMain(true);
}

void HomeUI::ActiveModelMain(bool active) {
    if (!modelAnimalPreview) return;
    modelAnimalPreview->SetActive(active && (ResData::IsBoughtVipPackNew() || ResData::IsBoughtBoxSpecial()));
}

void HomeUI::ActiveModelMainIfPresent(bool active) {
    // Inactive objects are searched too, so a hidden home screen also has its model switched. Its
    // next Show applies the rule again with true.
    for (HomeUI* home : platform::Engine::Current().FindObjectsOfType<HomeUI>(/*includeInactive=*/true)) {
        home->ActiveModelMain(active);
    }
}

void HomeUI::RemapReferences(const platform::CloneMap& map) {
    map.Remap(modelAnimalPreview);
    map.Remap(powerText);
    map.Remap(collectionText);
}
