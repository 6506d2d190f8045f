/*
 * Applies gains and losses to a card's points, star level and rarity counter, and reports which
 * sounds and rarity changes follow.
 */
#include "minigames/runner/runner_card_level.h"

#include <algorithm>

void RunnerCardLevel::Reset() {
    levelCard = 1;
    rarityInit = 0;
    currentStar = kStartPoints;
}

void RunnerCardLevel::AddPoints(int32_t value) { currentStar = std::max(0, currentStar + value); }

RunnerLevelChange RunnerCardLevel::AddLevel(int32_t levelChange) {
    RunnerLevelChange change;
    AddPoints(levelChange * valuePerStar);
    if (rarityInit >= kMaxRarity && levelCard > kMaxLevel) return change;
    levelCard += levelChange;
    // A gain of 3 from level 3 gives 6: the rarity rises once, the level restarts at 1 and the
    // points have grown by 30.
    if (levelCard > kMaxLevel) {
        change.levelUpSound = true;
        rarityInit += 1;
        levelCard = 1;
        change.rarityChanged = true;
    }
    return change;
}

RunnerLevelChange RunnerCardLevel::DeeLevel(int32_t levelChange) {
    RunnerLevelChange change;
    AddPoints(levelChange * valuePerStar);
    levelCard += levelChange;
    // With level 2 and 30 points, a change of -5 leaves 0 points and level -3, so the rarity falls
    // once and the level becomes 1.
    if (levelCard <= 0) {
        change.lossSound = true;
        rarityInit -= 1;
        levelCard = 1;
        change.rarityChanged = true;
    }
    return change;
}

int32_t RunnerCardLevel::ShownRarity() const { return std::clamp(rarityInit, 0, kMaxRarity); }

int32_t RunnerCardLevel::StarsShown() const { return std::clamp(levelCard, 0, kMaxLevel); }
