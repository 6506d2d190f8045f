// CardDataManager: the card catalogue service, a scene component reached through the player
// progress store (DataManager::cardData). It holds the configuration assets read from
// data/cards/ (CardConfigLoader), the player's collection and the saved upgrades that give a
// card id its final rarity and star (CardDataSO::GetRarityFinal and friends read
// ListRarityStarCardUnpack).
//
// This file carries the part the player progress store and the card record rely on; the
// catalogue lookups, the stored collection, the packs and the card-store shelves build on it.
#pragma once

#include <memory>
#include <vector>

#include "cards/card_data_so.h"
#include "cards/data_card_stats_so.h"
#include "cards/rarity_star_card_unpack.h"
#include "cards/rate_unlock_card_so_excel.h"
#include "platform/component.h"

class CardDataManager : public platform::Component {
public:
    using RarityStarCardUnpack = ::RarityStarCardUnpack;

    // Stored-settings keys of the card lists.
    static constexpr const char* C_SaveListDataItemPacks = "C_SaveListDataItemPacks";
    static constexpr const char* C_ListCardsUnlock = "C_ListCardsUnlock";
    static constexpr const char* C_ListCardBattleMode = "ListCardBattleMode";
    static constexpr const char* C_ListRarityStarUnpack = "C_ListRarityStarUnpack";

    std::shared_ptr<DataCardStatsSO> dataCardStatsSO;              // the catalogue asset (scene data)
    std::shared_ptr<RateUnlockCardSOExcel> rateUnlockCardSoExcel;  // pack contents (scene data)
    std::vector<std::shared_ptr<CardDataSO>> ListCardsUnlock;      // the player's collection
    std::vector<RarityStarCardUnpack> ListRarityStarCardUnpack;    // saved upgrades, one per card id

    // Start-up load of the player's card lists; the player progress store runs it when it starts.
    // The stored lists are loaded here once the collection store is in place; until then the
    // in-memory lists stay as the scene set them.
    void Init() {}
};
