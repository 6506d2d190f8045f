// CardConfigLoader: reads the card configuration assets from the CSV tables shipped in
// data/cards/, checks every row, and hands back the filled assets or one error.
//
//   platform::Result<CardConfigAssets> assets = CardConfigLoader::Load(dataRoot / "cards");
//   if (!assets) { platform::Log::Error(assets.error().message); return exit_failure; }
//   cardData.dataCardStatsSO = assets->dataCardStatsSO;  // ...
//
// The tables (one per asset, a header row naming the columns, any column order):
//   catalogue.csv       ID,NameID,Class,NameCard,Description,Rarity,Star,ATK,HP,TypeAttack,themeCard,
//                       Portrait (one emoji per card, no two alike: the card's picture)
//   removed_cards.csv   ID,themeCard                         (withdrawn cards; may have no rows)
//   scripted_packs.csv  level,theme,note,IDCard0,numStar0,rarity0, ... ,IDCard3,numStar3,rarity3
//   special_cards.csv   slot,IDCard,numStar,rarity           (slot: VipPack x4, SpecialBox,
//                                                              FirstIAP, FinalRewardSpin)
//
// Nothing is half-read: a missing file, a missing or unknown column, an empty or malformed cell,
// a value out of range, a duplicate id, a card id that the catalogue lacks, a collection without
// a card of some rarity or a scripted level without its row fails the whole load with one
// message naming the file, the line and the field:
//   ".../catalogue.csv:12: field 'Rarity': '7' is not in 0..5"
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "cards/catalogue/data_card_stats_so.h"
#include "cards/packs/rate_unlock_card_so_excel.h"
#include "platform/result.h"

// The assets the card catalogue service holds.
struct CardConfigAssets {
    std::shared_ptr<DataCardStatsSO> dataCardStatsSO;
    std::shared_ptr<RateUnlockCardSOExcel> rateUnlockCardSoExcel;
};

class CardConfigLoader {
public:
    static constexpr const char* kCatalogueFile = "catalogue.csv";
    static constexpr const char* kRemovedCardsFile = "removed_cards.csv";
    static constexpr const char* kScriptedPacksFile = "scripted_packs.csv";
    static constexpr const char* kSpecialCardsFile = "special_cards.csv";

    // The catalogue holds at most this many cards.
    static constexpr int32_t kMaxCatalogueCards = 108;
    // Collections are numbered 1..kCollectionCount in CardDataSO::themeCard.
    static constexpr int32_t kCollectionCount = 2;
    // Pack indexes that can be opened while scripted contents apply: the nine Common shelf
    // items and the Common special item, then the special item of each later row (and the
    // reward boxes) at rarity x 10 + 10.
    static constexpr std::array<int32_t, 15> kScriptedLevels{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50, 60};

    // Reads and checks the four tables in `folder` (the game's data/cards).
    [[nodiscard]] static platform::Result<CardConfigAssets> Load(const std::filesystem::path& folder);

    // The same from texts already in memory; `folder` only names the files in messages.
    [[nodiscard]] static platform::Result<CardConfigAssets> LoadFromTexts(std::string_view catalogue,
                                                                         std::string_view removedCards,
                                                                         std::string_view scriptedPacks,
                                                                         std::string_view specialCards,
                                                                         const std::filesystem::path& folder);

    // The data check: Ok when Load would succeed, else its error.
    [[nodiscard]] static platform::Status Check(const std::filesystem::path& folder);
};
