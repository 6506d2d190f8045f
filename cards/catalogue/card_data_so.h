// CardDataSO: one card: a row of the catalogue, an entry of the player's collection or a card
// of the tournament deck alike.
//
// The stored fields are the card's *base* values. What screens and rules show and compare are
// the final values: a saved upgrade of the same card id (the upgrade list of the catalogue
// service, CardDataManager::ListRarityStarCardUnpack) overrides Rarity and Star, and the final
// attack and health follow by CardStatRule. Nothing caches them: they follow the upgrade list.
//
//   auto card = std::make_shared<CardDataSO>(...);
//   int atk = card->GetAtkFinal();            // needs the player progress store to be up
//   int atk2 = card->GetAtkFinal(upgrades);   // the same rule against a list you hold
//
// Records are shared: the catalogue, its cache and the collection hold the same objects
// (std::shared_ptr<CardDataSO>) where a card was added from the catalogue, so a change of Star
// on a collection entry shows through every holder. Clone() makes an independent copy.
// JSON field names are the field names (the stored collection and deck use them).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "cards/progress/rarity_star_card_unpack.h"
#include "platform/json.h"

class CardDataSO {
public:
    std::string ID;           // card id, decimal text ("1", "2", ...): the key of every lookup
    std::string NameID;       // asset name; the file name of the card's icon
    int32_t Class = 0;        // an ECardClass value 0..11
    std::string NameCard;     // display name
    std::string Description;  // display description
    int32_t Rarity = 0;       // base rarity, an ECardRarity value 0..5
    int32_t Star = 0;         // base star count 1..5
    int32_t ATK = 0;          // base attack
    int32_t HP = 0;           // base health
    int32_t TypeAttack = 0;   // an EtypeAttack value
    int32_t themeCard = 0;    // collection number counted from 1 (1 or 2)

    // Final values against the upgrade list of the player progress store's catalogue service.
    // Calling them before the store exists is a programming fault (std::logic_error).
    int32_t GetRarityFinal() const;
    int32_t GetStarFinal() const;
    float GetTotalMultiplier() const;
    int32_t GetAtkFinal() const;
    int32_t GetHpFinal() const;

    // The same rules against an explicit upgrade list.
    int32_t GetRarityFinal(std::span<const RarityStarCardUnpack> upgrades) const;
    int32_t GetStarFinal(std::span<const RarityStarCardUnpack> upgrades) const;
    float GetTotalMultiplier(std::span<const RarityStarCardUnpack> upgrades) const;
    int32_t GetAtkFinal(std::span<const RarityStarCardUnpack> upgrades) const;
    int32_t GetHpFinal(std::span<const RarityStarCardUnpack> upgrades) const;

    // A new record with all eleven fields copied.
    std::shared_ptr<CardDataSO> Clone() const;

    // Display name of Class ("Electro", "Water", "Natural", ...); empty outside 0..11.
    std::string GetClassName() const;

    // Class-advantage group of Class: 1, 4, 2, 5, 3, 6, 1, 2, 3, 4, 5, 6 for classes 0..11,
    // (Class + 1) mod 6 for any other value.
    int32_t EGroupClass() const;
};
PLATFORM_JSON_RECORD(CardDataSO, ID, NameID, Class, NameCard, Description, Rarity, Star, ATK, HP, TypeAttack,
                     themeCard)
