/*
 * Turns plain numbers and a slot predicate into list positions for the battle, holding no state,
 * so the calls can come in any order. The pickers share one scan: best starts at -1, the first
 * candidate fills it, and a later one must be strictly better to replace it. A caller has to test
 * for -1 before indexing with a result.
 */
#include "battle/rules/battle_board_rule.h"

int BattleBoardRule::PickEnemyAttacker(const std::vector<int32_t>& atks) {
    int best = -1;
    for (int i = 0; i < static_cast<int>(atks.size()); ++i) {
        // Skipping here leaves best at -1 when no attack is positive: {0, 4, 4} gives 1, {0, -2}
        // gives -1.
        if (atks[i] <= 0) continue;
        if (best < 0 || atks[i] > atks[best]) best = i;
    }
    return best;
}

int BattleBoardRule::PickEnemyTarget(int drawnIndex, int count, int32_t defineWinLose) {
    if (count <= 0) return -1;
    if (defineWinLose != 1) return count - 1;
    // A draw outside the list falls back to the last card, so a positive count yields a valid
    // index.
    if (drawnIndex < 0 || drawnIndex >= count) return count - 1;
    return drawnIndex;
}

int BattleBoardRule::StrongestIndex(const std::vector<int32_t>& damages) {
    int best = -1;
    for (int i = 0; i < static_cast<int>(damages.size()); ++i) {
        if (best < 0 || damages[i] > damages[best]) best = i;
    }
    return best;
}

int BattleBoardRule::WeakestIndex(const std::vector<int32_t>& damages) {
    int best = -1;
    for (int i = 0; i < static_cast<int>(damages.size()); ++i) {
        if (best < 0 || damages[i] < damages[best]) best = i;
    }
    return best;
}

int BattleBoardRule::FirstFreeSlot(int slotCount, const std::function<bool(int)>& isFree) {
    for (int i = 0; i < slotCount; ++i) {
        if (isFree(i)) return i;
    }
    return -1;
}

platform::Vector3 BattleBoardRule::HolderRotation(int index) {
    switch (index) {
        case 0:
            return platform::Vector3(90, 0, 6);
        case 1:
            return platform::Vector3(90, 0, 0);
        case 2:
            return platform::Vector3(90, 0, -6);
        default:
            return platform::Vector3(0, 0, 0);
    }
}
