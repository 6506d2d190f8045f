#pragma once
// The player stores a gallery page needs to draw a screen of the home shell: the card service over
// an empty catalogue and the player progress store, on one object as the main scene makes them.

#include <memory>

#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "platform/game_object.h"

namespace gallery {

inline DataManager* MakePlayerStores() {
    platform::GameObject* stores = platform::GameObject::Create("DataManager");
    auto* cards = stores->AddComponent<CardDataManager>();
    cards->dataCardStatsSO = std::make_shared<DataCardStatsSO>();
    cards->rateUnlockCardSoExcel = std::make_shared<RateUnlockCardSOExcel>();
    auto* data = stores->AddComponent<DataManager>();
    data->cardData = cards;
    return data;
}

}  // namespace gallery
