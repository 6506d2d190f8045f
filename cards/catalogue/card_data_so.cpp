/*
 * Works out a card's current strength from its base fields and an upgrade list: an entry with the
 * card's id replaces rarity and star together, and CardStatRule turns the pair into one factor for
 * attack and health. The overloads without a list fetch the running store's list and hand it to
 * the overloads that take one, so both forms follow a single rule. Each call searches the list
 * again.
 */
#include "cards/catalogue/card_data_so.h"

#include <stdexcept>

#include "cards/catalogue/card_data_manager.h"
#include "cards/catalogue/card_stat_rule.h"
#include "cards/progress/data_manager.h"

// Linear search on the exact id text; with duplicate ids the first entry wins. The result points
// into the caller's list, so it holds only while that list is neither resized nor destroyed. Null
// means the card has no upgrade.
const RarityStarCardUnpack* FindRarityStarCardUnpack(std::span<const RarityStarCardUnpack> upgrades,
                                                     std::string_view id) {
    for (const RarityStarCardUnpack& entry : upgrades) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

namespace {

// The upgrade list of the running player progress store.
std::span<const RarityStarCardUnpack> StoreUpgrades() {
    // Instance() refuses when there is no store, before anything is made.
    DataManager* store = DataManager::Instance();
    // A store can exist without a catalogue service, which Instance() does not check.
    if (!store->cardData) {
        throw std::logic_error(
            "CardDataSO final values need DataManager::cardData: set the card catalogue service in the scene "
            "before the player progress store starts");
    }
    return store->cardData->ListRarityStarCardUnpack;
}

}  // namespace

int32_t CardDataSO::GetRarityFinal() const { return GetRarityFinal(StoreUpgrades()); }
int32_t CardDataSO::GetStarFinal() const { return GetStarFinal(StoreUpgrades()); }
float CardDataSO::GetTotalMultiplier() const { return GetTotalMultiplier(StoreUpgrades()); }
int32_t CardDataSO::GetAtkFinal() const { return GetAtkFinal(StoreUpgrades()); }
int32_t CardDataSO::GetHpFinal() const { return GetHpFinal(StoreUpgrades()); }

int32_t CardDataSO::GetRarityFinal(std::span<const RarityStarCardUnpack> upgrades) const {
    const RarityStarCardUnpack* entry = FindRarityStarCardUnpack(upgrades, ID);
    // A saved rarity wins even when it is lower than the base one; no maximum is taken.
    return entry ? entry->rarity : Rarity;
}

int32_t CardDataSO::GetStarFinal(std::span<const RarityStarCardUnpack> upgrades) const {
    const RarityStarCardUnpack* entry = FindRarityStarCardUnpack(upgrades, ID);
    return entry ? entry->star : Star;
}

float CardDataSO::GetTotalMultiplier(std::span<const RarityStarCardUnpack> upgrades) const {
    // One lookup for both factors.
    const RarityStarCardUnpack* entry = FindRarityStarCardUnpack(upgrades, ID);
    // Base rarity 1 and star 1 give 1.5, but an entry with rarity 2 and star 3 gives 2.0 x 1.4 =
    // 2.8 whatever the base values are.
    return entry ? CardStatRule::GetTotalMultiplier(entry->rarity, entry->star)
                 : CardStatRule::GetTotalMultiplier(Rarity, Star);
}

int32_t CardDataSO::GetAtkFinal(std::span<const RarityStarCardUnpack> upgrades) const {
    return CardStatRule::GetFinalValue(ATK, GetTotalMultiplier(upgrades));
}

int32_t CardDataSO::GetHpFinal(std::span<const RarityStarCardUnpack> upgrades) const {
    return CardStatRule::GetFinalValue(HP, GetTotalMultiplier(upgrades));
}

std::shared_ptr<CardDataSO> CardDataSO::Clone() const {
    return std::make_shared<CardDataSO>(*this);
}

std::string CardDataSO::GetClassName() const {
    // Names repeat ("Earth" is both 4 and 6), so this text cannot be turned back into a class, nor
    // does it match the ECardClass names used for icon folders.
    static const char* const kDisplayNames[] = {"Electro", "Water",  "Natural", "Fusion",  "Earth",   "Dark",
                                                "Earth",   "Fusion", "Electro", "Natural", "Natural", "Water"};
    return Class >= 0 && Class < 12 ? kDisplayNames[Class] : "";
}

int32_t CardDataSO::EGroupClass() const {
    static const int32_t kGroups[] = {1, 4, 2, 5, 3, 6, 1, 2, 3, 4, 5, 6};
    // C++ remainders keep the dividend's sign, so Class 12 gives 1 while Class -3 gives -2.
    return Class >= 0 && Class < 12 ? kGroups[Class] : (Class + 1) % 6;
}
