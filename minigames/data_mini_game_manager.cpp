/*
 * Keeps the mini-games' progress directly in platform::Prefs, with no copy in the object, so each
 * getter sees what was last stored under its key. The derived answers build on those getters: the
 * seconds total is a read, a capped addition and a write under one key, a reward goes from the
 * stored rarity and the stars to a table cell, and a level time goes from the game to its table at
 * the stored level.
 */
#include "minigames/data_mini_game_manager.h"

#include <algorithm>
#include <stdexcept>

#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/const.h"
#include "framework/custom_debug.h"
#include "minigames/played_seconds.h"
#include "platform/prefs.h"

namespace {

// The key is only viewed, so PointKey's temporary string can be passed directly: it lives until
// the call has returned.
int32_t Get(std::string_view key, int32_t defaultValue) { return platform::Prefs::GetInt(key, defaultValue); }
void Set(std::string_view key, int32_t value) { platform::Prefs::SetInt(key, value); }

using Keys = Const::MiniGame;

}  // namespace

// The only ways out are a live store and the throw, so callers use the result without a null
// check.
DataMiniGameManager* DataMiniGameManager::Instance() {
    if (DataMiniGameManager* store = Find()) return store;
    throw std::logic_error(
        "DataMiniGameManager: no mini-game progress store in the scene; the main scene creates it with the "
        "shipped level tables before a mini-game reads it");
}

// A level key that was never written reads as 1, so a new player starts at the first level. The
// setters store the value unchecked; its range is the caller's concern.
int32_t DataMiniGameManager::CardEvolutionLevel() const { return Get(Keys::CardEvolution, 1); }
void DataMiniGameManager::SetCardEvolutionLevel(int32_t value) { Set(Keys::CardEvolution, value); }
int32_t DataMiniGameManager::MemCardLevel() const { return Get(Keys::MemCardLevel, 1); }
void DataMiniGameManager::SetMemCardLevel(int32_t value) { Set(Keys::MemCardLevel, value); }
int32_t DataMiniGameManager::CombineCardLevel() const { return Get(Keys::CombineCardLevel, 1); }
void DataMiniGameManager::SetCombineCardLevel(int32_t value) { Set(Keys::CombineCardLevel, value); }
int32_t DataMiniGameManager::SortCardLevel() const { return Get(Keys::SortCardLevel, 1); }
void DataMiniGameManager::SetSortCardLevel(int32_t value) { Set(Keys::SortCardLevel, value); }
int32_t DataMiniGameManager::MatchCardLevel() const { return Get(Keys::MatchCardLevel, 1); }
void DataMiniGameManager::SetMatchCardLevel(int32_t value) { Set(Keys::MatchCardLevel, value); }
int32_t DataMiniGameManager::TutMem() const { return Get(Keys::TutMem, 0); }
void DataMiniGameManager::SetTutMem(int32_t value) { Set(Keys::TutMem, value); }
int32_t DataMiniGameManager::TutCombine() const { return Get(Keys::TutCombine, 0); }
void DataMiniGameManager::SetTutCombine(int32_t value) { Set(Keys::TutCombine, value); }
int32_t DataMiniGameManager::TutSort() const { return Get(Keys::TutSort, 0); }
void DataMiniGameManager::SetTutSort(int32_t value) { Set(Keys::TutSort, value); }
int32_t DataMiniGameManager::TutMatch() const { return Get(Keys::TutMatch, 0); }
void DataMiniGameManager::SetTutMatch(int32_t value) { Set(Keys::TutMatch, value); }
int32_t DataMiniGameManager::TutPvp() const { return Get(Keys::TutPvp, 0); }
void DataMiniGameManager::SetTutPvp(int32_t value) { Set(Keys::TutPvp, value); }

// A value without a name falls back to its number, so 42 would give "Point42". Renaming an
// EMiniGame entry changes its key and leaves the seconds stored so far under the old one.
std::string DataMiniGameManager::PointKey(EMiniGame game) {
    return kPointKeyPrefix + Tolm::Utils::EnumUtils::GetName(game).value_or(std::to_string(static_cast<int32_t>(game)));
}

// Adds rather than replaces: with 100 stored, a `point` of 30 writes 130. Calling it twice for one
// run counts that run twice.
void DataMiniGameManager::SetPointMiniGame(EMiniGame game, int32_t point) {
    Set(PointKey(game), AddPlayedSeconds(GetMiniGamePoint(game), point));
}

int32_t DataMiniGameManager::GetMiniGamePoint(EMiniGame game) const { return Get(PointKey(game), 0); }

int32_t DataMiniGameManager::GetCurrentRarityUnlock() const {
    return Get(CardDataManager::C_SaveCurrentPackCardUnlock, 0);
}

int32_t DataMiniGameManager::GetReward(int32_t star) const {
    const int32_t rarity = GetCurrentRarityUnlock();
    Tolm::CustomDebug::Log("check_rarity_" + std::to_string(rarity) + "_star_" + std::to_string(star));
    // Must come before the lookup, where star - 1 becomes an unsigned index and a star of 0 would
    // wrap to a huge one.
    if (star < 1 || star > 3) throw std::out_of_range("GetReward: stars are 1 to 3, got " + std::to_string(star));
    // The row comes from stored settings; a damaged value must not read outside the table.
    const int32_t row = std::clamp(rarity, 0, static_cast<int32_t>(RewardStar.size()) - 1);
    // Rarity 2 with 3 stars reads row 2, column 2: 25 coins. A stored rarity of 9 is clamped to
    // row 5, so 1 star gives 35.
    return RewardStar[static_cast<size_t>(row)][static_cast<size_t>(star - 1)];
}

int32_t DataMiniGameManager::GetTimeLevel(EMiniGame game) const {
    switch (game) {
        case EMiniGame::MatchPair: return LvData_MemCard.GetDataLevel(MemCardLevel()).timePlay;
        case EMiniGame::SortPuzzle: return LvData_SortCard.GetDataLevel(SortCardLevel()).timePlay;
        case EMiniGame::JigsawPuzzles: return LvData_CombineCard.GetDataLevel(CombineCardLevel()).timePlay;
        default: return kDefaultTimeLevel;
    }
}
