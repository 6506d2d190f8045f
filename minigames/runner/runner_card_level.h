// RunnerCardLevel: the rule of the runner card's evolution, over plain values. A card keeps a star
// level (1 to 4 after every change), a rarity counter and a points number. A gain past level 4
// raises the rarity by one step and restarts the level at 1; a loss to level 0 or below lowers it
// by one step and restarts the level at 1. One step at most per change: the rest of a large
// change is dropped. The counter may leave 0..5 (a loss at rarity 0 goes to -1, a gain at 5 to 6);
// everything shown uses it clamped (ShownRarity), so the counter remembers how far past an end it
// went and the shown rarity follows only once it is back inside.
//
//   RunnerCardLevel card;                      // level 1, rarity 0, 10 points
//   RunnerLevelChange up = card.AddLevel(4);   // level 5 > 4: rarity 1, level 1; up.rarityChanged
//   card.DeeLevel(-5);                         // a saw: always one rarity step and 50 points
#pragma once

#include <cstdint>

struct RunnerLevelChange {
    bool rarityChanged = false;  // the rarity rose (AddLevel) or fell (DeeLevel)
    bool levelUpSound = false;   // "minigame_runner_card_level_up": a gain that passed level 4
    bool lossSound = false;      // "minigame_runner_blue_fence": a loss that reached level 0
};

struct RunnerCardLevel {
    static constexpr int32_t kMaxLevel = 4;
    static constexpr int32_t kMaxRarity = 5;
    static constexpr int32_t kStartPoints = 10;

    int32_t levelCard = 1;
    int32_t rarityInit = 0;
    int32_t currentStar = kStartPoints;
    int32_t valuePerStar = 10;

    // Level 1, rarity 0, the start points.
    void Reset();
    // Points += value, never below 0.
    void AddPoints(int32_t value);
    // A gain of `levelChange` levels (points first, levelChange x valuePerStar).
    RunnerLevelChange AddLevel(int32_t levelChange);
    // A loss; callers pass a negative change (points first, never below 0).
    RunnerLevelChange DeeLevel(int32_t levelChange);
    // The counter moved by `value` (no level change).
    void AddRarity(int32_t value) { rarityInit += value; }
    // The rarity every display shows: the counter clamped to 0..5.
    int32_t ShownRarity() const;
    // Star icons shown: icon i while i < levelCard, of the four.
    int32_t StarsShown() const;
};
