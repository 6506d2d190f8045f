// MiniGameMode: the per-game constants of the card games' shared start and end sequences: the
// game, its analytics mode text and its stored level in DataMiniGameManager.
//
//   RunStartSequence(MiniGameModes::Sort, onStart);
#pragma once

#include <cstdint>

#include "cards/progress/e_mini_game.h"
#include "minigames/data_mini_game_manager.h"

struct MiniGameMode {
    EMiniGame game;
    const char* modeText;  // "game_mode" of the level events
    int32_t (DataMiniGameManager::*level)() const;
    void (DataMiniGameManager::*setLevel)(int32_t);
};

namespace MiniGameModes {
inline constexpr MiniGameMode Combine{EMiniGame::JigsawPuzzles, "combine_card", &DataMiniGameManager::CombineCardLevel,
                                      &DataMiniGameManager::SetCombineCardLevel};
inline constexpr MiniGameMode Match{EMiniGame::MatchPuzzle, "match_card", &DataMiniGameManager::MatchCardLevel,
                                    &DataMiniGameManager::SetMatchCardLevel};
inline constexpr MiniGameMode Memorize{EMiniGame::MatchPair, "memorize_card", &DataMiniGameManager::MemCardLevel,
                                       &DataMiniGameManager::SetMemCardLevel};
inline constexpr MiniGameMode Sort{EMiniGame::SortPuzzle, "sort_card", &DataMiniGameManager::SortCardLevel,
                                   &DataMiniGameManager::SetSortCardLevel};
}  // namespace MiniGameModes
