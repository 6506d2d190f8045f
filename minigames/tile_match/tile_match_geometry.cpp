/*
 * Computes the board's scale, the return spots, the tray places and the star ranges from its
 * arguments alone, keeping no state.
 */
#include "minigames/tile_match/tile_match_geometry.h"

#include <cmath>

namespace Game::TileMatchGeometry {

float FitFactor(platform::Vector2 area, platform::Vector2 level, float screenWidth) {
    const float a = area.x, b = area.y, c = level.x, d = level.y, w = screenWidth;
    // A level without width or height keeps scale 1, which also keeps the divisions below away
    // from zero.
    if (c <= 0 || d <= 0) return 1.0f;
    if (c < a && d < b) return 1.0f;
    // Area 520 x 470, level 600 x 400, screen 540: only the width overflows, so the scale is 520 /
    // 600, about 0.87.
    if (d < b && c > w) return a / c;
    if (d > b && c < w) return b / d;
    // Tries the height's factor and checks the width it leaves: 600 x 800 in 520 x 470 would be
    // 352.5 wide, which fits, so 470 / 800 is used.
    if (c / d < 1.0f) return c * b / d > a ? a / c : b / d;
    return d * a / c > b ? b / d : a / c;
}

std::array<platform::Vector2, 6> ReturnSpots(ELevelType levelType, float posMapX, float posY,
                                             float cardWidth) {
    std::array<platform::Vector2, 6> spots;
    for (auto& spot : spots) spot = {0, posY};
    if (levelType == ELevelType::Level_Hard) {
        for (int i = 0; i < 3; ++i)
            spots[static_cast<size_t>(i)].x = posMapX + static_cast<float>(i - 1) * cardWidth;
    } else {
        // With posMapX 0 and cardWidth 76 the six lie at -190, -114, -38, 38, 114 and 190; the
        // hard kind above gives -76, 0 and 76.
        for (int i = 0; i < 6; ++i)
            spots[static_cast<size_t>(i)].x = posMapX + (static_cast<float>(i) - 2.5f) * cardWidth;
    }
    return spots;
}

platform::Vector2 SlotPosition(const platform::Rect& slot, int index) {
    return {slot.x + slot.width * 0.5f + static_cast<float>(index) * (slot.width - 3.0f),
            slot.y + slot.height * 0.5f};
}

StarRanges MilestoneScore(int minScore, int currentLevel) {
    StarRanges r;
    r.minScore = static_cast<float>(minScore);
    r.maxScore = static_cast<float>(currentLevel * 36 + 90);
    const float sum = r.minScore + r.maxScore;
    // For minScore 30 at level 1, maxScore is 126 and sum 156: one star spans 30 to 52, two 53 to
    // 78, three 79 to 126.
    r.withinOneStar = {r.minScore, sum / 3.0f};
    r.withinTwoStar = {sum / 3.0f + 1.0f, std::floor(sum / 2.0f)};
    r.withinThreeStar = {std::floor(sum / 2.0f) + 1.0f, r.maxScore};
    if (r.maxScore > 0) {
        r.fillone = r.withinOneStar[0] / r.maxScore;
        r.filltwo = r.withinTwoStar[0] / r.maxScore;
        r.fillthree = r.withinThreeStar[0] / r.maxScore;
    }
    return r;
}

int StarsFor(const StarRanges& ranges, int score) {
    const float s = static_cast<float>(score);
    // Tested from the top down by lower ends only, so a score above maxScore still gets three
    // stars.
    if (s >= ranges.withinThreeStar[0]) return 3;
    if (s >= ranges.withinTwoStar[0]) return 2;
    if (s >= ranges.withinOneStar[0]) return 1;
    return 0;
}

}  // namespace Game::TileMatchGeometry
