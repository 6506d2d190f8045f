// RunnerTriggerRule: what one trigger on the track does to the runner's card, over plain values.
// The player's collision handling reads the touched object's tag (and a gate's operation), calls
// Apply on the card's level, then plays what the outcome lists, in order.
//
//   tag         effect on the card                          looks and sounds
//   "Size"      AddLevel(1)                                 rarity rose: vfxUp and the flip, else
//                                                           "minigame_runner_receive_star"; the
//                                                           pick-up shrinks away
//   "Gate"      addition: AddLevel(value)                   vfxUp; flip when the rarity rose, else
//                                                           "minigame_runner_receive_star"
//               difference: DeeLevel(-value)                vfxDown, "minigame_runner_blue_fence";
//                                                           flip when the rarity fell
//               multiplication, division: nothing           the gate goes in every case
//   "Saw", "Obstacle"  DeeLevel(-5)                         "minigame_runner_red_fence"; flip when
//                                                           the rarity fell (always: the level is
//                                                           never above 4)
//   "Finish"    nothing (the finish duel starts)
// The card's own sounds ("minigame_runner_card_level_up" on a rise, "minigame_runner_blue_fence"
// on a fall) are listed where the card plays them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "minigames/runner/operation_type.h"
#include "minigames/runner/runner_card_level.h"

namespace RunnerTags {
inline constexpr const char* kSize = "Size";
inline constexpr const char* kGate = "Gate";
inline constexpr const char* kSaw = "Saw";
inline constexpr const char* kObstacle = "Obstacle";
inline constexpr const char* kFinish = "Finish";
}  // namespace RunnerTags

namespace RunnerSounds {
inline constexpr const char* kReceiveStar = "minigame_runner_receive_star";
inline constexpr const char* kBlueFence = "minigame_runner_blue_fence";
inline constexpr const char* kRedFence = "minigame_runner_red_fence";
inline constexpr const char* kLevelUp = "minigame_runner_card_level_up";
inline constexpr const char* kMonsterAppear = "minigame_runner_monster_appear";
inline constexpr const char* kFinish = "minigame_runner_finish";
inline constexpr const char* kGameOver = "Game Over";
// The finish creatures' attack sounds (AudioManager::PlayOneShotBattle): "runner_attack_" followed
// by 1 .. kAttackCount, the creature's index picking one.
inline constexpr const char* kAttackPrefix = "runner_attack_";
inline constexpr int kAttackCount = 3;
inline std::string AttackSound(int index) { return kAttackPrefix + std::to_string(index % kAttackCount + 1); }
}  // namespace RunnerSounds

struct RunnerTriggerOutcome {
    std::vector<std::string> sounds;  // one-shots in the order they play
    bool vfxUp = false;
    bool vfxDown = false;
    bool flip = false;         // the card model's "Flip_Card"
    bool shrinkPickup = false;  // a star pick-up scales away and goes
    bool destroyGate = false;
    bool finish = false;       // the runner's finish (SpawnPvp)
};

namespace RunnerTriggerRule {

// The saw's and the obstacle's loss.
inline constexpr int32_t kTrapLoss = -5;

// Applies the trigger of `tag` (a gate's `operation` and `value`) to `card`.
RunnerTriggerOutcome Apply(RunnerCardLevel& card, std::string_view tag, OperationType operation = OperationType::addition,
                           int32_t value = 0);

}  // namespace RunnerTriggerRule
