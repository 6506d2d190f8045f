// MiniGameAddress: where the loader finds each mini-game and how long its countdown waits.
//
//   game             address                                                            start delay
//   JigsawPuzzles    Assets/_Games/_Content/Data/GameCollections/CombineCardController.prefab   1.5 s
//   MatchPair        .../MemorizeCardController.prefab                                           1.5 s
//   SortPuzzle       .../SortCardController.prefab                                               2.5 s
//   MatchPuzzle      .../MatchCardController.prefab                                              2.5 s
//   CardEvolution    GameCollections/CardEvolution/{n}.prefab, track n                           none
// The runner's track n is drawn uniformly from 1..2 while CardEvolutionLevel is below 3, else from
// 1..6. TileMatch has no address: it plays in a scene of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "cards/progress/e_mini_game.h"

namespace platform {
class Random;
}

namespace MiniGameAddress {

inline constexpr int32_t RunnerTracksEarly = 2;    // tracks while CardEvolutionLevel < 3
inline constexpr int32_t RunnerTracks = 6;
inline constexpr int32_t RunnerAllTracksLevel = 3;

// The card game's fixed address; none for the runner (see RunnerAddress) and TileMatch.
std::optional<std::string> CardGameAddress(EMiniGame game);
// The address of runner track `track`.
std::string RunnerAddress(int32_t track);
// A track for the runner's level, drawn from `random` (an integer range without its upper end).
int32_t DrawRunnerTrack(int32_t cardEvolutionLevel, platform::Random& random);
// Seconds the countdown waits before it counts; 0 for games without one.
float StartDelay(EMiniGame game);

}  // namespace MiniGameAddress
