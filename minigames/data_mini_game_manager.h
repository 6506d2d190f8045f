// DataMiniGameManager: the mini-games' progress store, a scene manager. It keeps in stored settings
// the current level of each game, the tutorial counters and the seconds played per game; it holds
// the three level tables and the hub icons, turns stars into coins and answers the level time the
// in-game countdown starts from.
//
//   DataMiniGameManager* data = DataMiniGameManager::Instance();
//   data->SetSortCardLevel(data->SortCardLevel() + 1);
//   data->SetPointMiniGame(EMiniGame::SortPuzzle, seconds);      // "PointSortPuzzle" += seconds
//   int coins = data->GetReward(stars);                           // stored gold units
//
// Every getter reads its key with the default on each call and every setter writes at once (the
// store is flushed with the next save or the engine's end-of-frame commit). The battle reads and
// raises TutPvp; the gift-box button reads MemCardLevel and MatchCardLevel.
//
// The level tables start as the built-in defaults (50 rows, default difficulties); the scene sets
// the shipped ones from MiniGameLevelLoader. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cards/progress/e_mini_game.h"
#include "framework/singleton_mono.h"
#include "minigames/so_lv_diff_combine_card.h"
#include "minigames/so_lv_diff_mem_card.h"
#include "minigames/so_lv_diff_sort_card.h"
#include "platform/ui/sprite.h"

class DataMiniGameManager : public Tolm::SingletonMono<DataMiniGameManager> {
public:
    // Prefix of the seconds-played key; the EMiniGame name follows ("PointJigsawPuzzles").
    static constexpr const char* kPointKeyPrefix = "Point";
    // Countdown of the games without a level table.
    static constexpr int32_t kDefaultTimeLevel = 60;

    // The live store. Never makes one: a bare store would hold the built-in level tables instead
    // of the shipped ones, so a lookup before the scene created it is a programming fault
    // (std::logic_error).
    static DataMiniGameManager* Instance();

    // ---- scene-set fields ----
    // Plays needed before a hub game unlocks, by EMiniGame value (the hub decides only
    // JigsawPuzzles by it). The default list stops before MatchPuzzle.
    std::vector<int32_t> MiniGameUnlock{3, 7, 9, 11};
    SO_LvData_MemCard LvData_MemCard;
    SO_LvData_CombineCard LvData_CombineCard;  // also the match game's table
    SO_LvData_SortCard LvData_SortCard;
    std::vector<std::shared_ptr<const platform::ui::Sprite>> iconMiniGame;  // hub icons by EMiniGame value

    // Coins by the card store's unlocked rarity (row, ECardRarity) and stars (column, 1 to 3).
    static constexpr std::array<std::array<int32_t, 3>, 6> RewardStar{{
        {10, 11, 12}, {15, 17, 20}, {20, 22, 25}, {25, 27, 30}, {30, 32, 35}, {35, 37, 40}}};

    // ---- stored properties: key, default ----
    int32_t CardEvolutionLevel() const;  // "card_evolution", 1
    void SetCardEvolutionLevel(int32_t value);
    int32_t MemCardLevel() const;  // "mem_card_level", 1
    void SetMemCardLevel(int32_t value);
    int32_t CombineCardLevel() const;  // "combine_card_level", 1
    void SetCombineCardLevel(int32_t value);
    int32_t SortCardLevel() const;  // "sort_card_level", 1
    void SetSortCardLevel(int32_t value);
    int32_t MatchCardLevel() const;  // "match_card_level", 1
    void SetMatchCardLevel(int32_t value);
    int32_t TutMem() const;  // "tut_mem", 0
    void SetTutMem(int32_t value);
    int32_t TutCombine() const;  // "tut_combine", 0 (combine and match tutorials)
    void SetTutCombine(int32_t value);
    int32_t TutSort() const;  // "tut_sort", 0
    void SetTutSort(int32_t value);
    int32_t TutMatch() const;  // "tut_match", 0
    void SetTutMatch(int32_t value);
    int32_t TutPvp() const;  // "tut_pvp", 0
    void SetTutPvp(int32_t value);

    // ---- seconds played: "Point" + the game's name, default 0 ----
    // Adds `point` to the game's stored seconds, the sum capped at the largest 32-bit value.
    void SetPointMiniGame(EMiniGame game, int32_t point);
    int32_t GetMiniGamePoint(EMiniGame game) const;

    // The card store's highest unlocked row, 0 to 5 ("SaveCurrentPackCardUnlock").
    int32_t GetCurrentRarityUnlock() const;
    // Coins for `star` (1 to 3; anything else is a programming fault, std::out_of_range) at the
    // current unlocked rarity; a stored rarity outside 0..5 counts as the nearest row. Writes the
    // debug line "check_rarity_<rarity>_star_<star>".
    int32_t GetReward(int32_t star) const;
    // Seconds of the game's current level: MatchPair from the memorize table at MemCardLevel,
    // SortPuzzle from the sort table at SortCardLevel, JigsawPuzzles from the combine table at
    // CombineCardLevel; every other game 60.
    int32_t GetTimeLevel(EMiniGame game) const;

private:
    static std::string PointKey(EMiniGame game);
};
