// The tile-match controller's set-up numbers as plain functions: how far a level is scaled to fit
// its area, where removed cards return, where the tray's places lie, and the score's star ranges.
#pragma once

#include <array>

#include "minigames/e_level_type.h"
#include "platform/math/rect.h"
#include "platform/math/vector2.h"

namespace Game::TileMatchGeometry {

// The scale of a level of size `level` (its rect plus one card) in an area of size `area`, on a
// screen `screenWidth` pixels wide: 1 when it fits, else the factor of the side that overflows
// (the tighter one when both do).
float FitFactor(platform::Vector2 area, platform::Vector2 level, float screenWidth);

// The six return spots one card height below the level, centred on `posMapX`: ranked levels use
// the first three, side by side; other kinds six in a row. Spots a level kind does not use stay
// at (0, posY).
std::array<platform::Vector2, 6> ReturnSpots(ELevelType levelType, float posMapX, float posY,
                                             float cardWidth);

// The tray place `index` in the first slot's space: the first slot's centre, each next one
// `slot.width - 3` further right.
platform::Vector2 SlotPosition(const platform::Rect& slot, int index);

struct StarRanges {
    float minScore = 0, maxScore = 0;
    std::array<float, 2> withinOneStar{}, withinTwoStar{}, withinThreeStar{};
    float fillone = 0, filltwo = 0, fillthree = 0;  // each range's lower end / maxScore
};
// The ranges of a level of `minScore` cards at level number `currentLevel` (max = level x 36 + 90).
StarRanges MilestoneScore(int minScore, int currentLevel);
// 0 to 3 stars for `score`.
int StarsFor(const StarRanges& ranges, int score);

}  // namespace Game::TileMatchGeometry
