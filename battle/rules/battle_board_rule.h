// BattleBoardRule: the battle's choices over plain values, kept apart from the scene so they can
// be tested alone: the opponent's attacker and target, the strongest and weakest card, the first
// free board slot, the timing of a refill and the holder-row rotation.
//
//   int attacker = BattleBoardRule::PickEnemyAttacker(atks);            // -1: none qualifies
//   int target = BattleBoardRule::PickEnemyTarget(drawn, count, rule);  // index into the board
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/math/vector3.h"

class BattleBoardRule {
public:
    static constexpr int kBoardSlots = 3;
    static constexpr float kUltimateShowUpSeconds = 3.5f;
    static constexpr float kUserRefillStep = 0.025f;
    static constexpr float kEnemyRefillStep = 0.015f;

    // Index of the highest attack above 0, the first on ties; -1 when none is above 0.
    static int PickEnemyAttacker(const std::vector<int32_t>& atks);
    // The opponent's target among `count` player board cards: the drawn index when the battle
    // row's DefineWinLose is 1, else the last card (the most recently placed); -1 for none.
    static int PickEnemyTarget(int drawnIndex, int count, int32_t defineWinLose);
    // Index of the highest / lowest value, the first on ties; -1 for an empty list.
    static int StrongestIndex(const std::vector<int32_t>& damages);
    static int WeakestIndex(const std::vector<int32_t>& damages);
    // The first slot in 0..slotCount-1 that `isFree` accepts; -1 when every slot is taken.
    static int FirstFreeSlot(int slotCount, const std::function<bool(int)>& isFree);
    // Local Euler angles of holder-row place `index`: (90, 0, 6), (90, 0, 0), (90, 0, -6), then 0.
    static platform::Vector3 HolderRotation(int index);
    // Seconds a placed card holds the refill: the Ultimate show-up, else 0.
    static float ShowUpSeconds(bool isUltimate) { return isUltimate ? kUltimateShowUpSeconds : 0.0f; }
};
