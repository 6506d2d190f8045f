// HubUnlockRule: when the hub's games and its tournament button unlock, as plain functions over
// the stored counts, and the toasts of the tournament button.
//
//   HubUnlockRule::IsGameUnlocked(EMiniGame::SortPuzzle, plays, score, unlockTable);  // score >= 100
//
//   game                                unlocked when
//   JigsawPuzzles, CardEvolution        mini-game plays >= MiniGameUnlock[game]
//   MatchPuzzle                         tournament score >= 50
//   SortPuzzle                          tournament score >= 100
//   MatchPair                           tournament score >= 150
//   the tournament                      mini-game plays >= PvpUnlockPlays (1)
// A game with no entry in the unlock table (or TileMatch) stays locked.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cards/progress/e_mini_game.h"

namespace HubUnlockRule {

inline constexpr int32_t MatchPuzzleScore = 50;
inline constexpr int32_t SortPuzzleScore = 100;
inline constexpr int32_t MatchPairScore = 150;
// Mini-game plays (battles count) before the tournament button unlocks.
inline constexpr int32_t PvpUnlockPlays = 1;
// Owned cards the tournament needs.
inline constexpr int32_t PvpCardsNeeded = 3;

bool IsGameUnlocked(EMiniGame game, int32_t plays, int32_t scorePvp, const std::vector<int32_t>& miniGameUnlock);
bool IsPvpUnlocked(int32_t plays);
// The toast of a tournament button pressed before it unlocks; it names PvpUnlockPlays.
std::string PvpLockedToast();
// The toast of a tournament button pressed with too few cards.
std::string PvpCardsToast();

}  // namespace HubUnlockRule
