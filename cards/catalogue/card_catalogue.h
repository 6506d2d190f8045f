// CardCatalogue: the card catalogue service (CardDataManager) of the live player store, for the
// card screens.
//
//   if (CardDataManager* cards = CardCatalogue::Find()) cards->AddCardUnlock(card);
//   const int32_t theme = CardCatalogue::Get().currTheme();   // a screen only the store opens
#pragma once

#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"

namespace CardCatalogue {

// Null when the scene has no store, or the store no catalogue.
inline CardDataManager* Find() {
    DataManager* store = DataManager::Find();
    return store ? store->cardData : nullptr;
}

// For screens that only exist with the store: without one, DataManager::Instance's logic_error.
inline CardDataManager& Get() { return *DataManager::Instance()->cardData; }

}  // namespace CardCatalogue
