/*
 * Converts pointer position to a target offset, eases towards it and derives the roll.
 */
#include "minigames/runner/runner_steering.h"

#include <algorithm>
#include <cmath>

namespace RunnerSteering {

float Target(float pointerX, int screenWidth, float limitX) {
    if (screenWidth <= 0) return 0.0f;
    const float half = static_cast<float>(screenWidth / 2);
    // At width 540, x = 405 gives 2 x 135 / 270 = 1, the full limit.
    const float r = 2.0f * (pointerX - half) / (static_cast<float>(screenWidth) * 0.5f);
    return limitX * std::clamp(r, -1.0f, 1.0f);
}

float Follow(float current, float target, float deltaTime, float sidewaySpeed, float limitX) {
    // std::clamp needs its low bound first, so a negative limit is made positive.
    const float limit = std::abs(limitX);
    return std::clamp(current + (target - current) * deltaTime * sidewaySpeed, -limit, limit);
}

float Roll(float offset, float angle) { return -offset * angle; }

}  // namespace RunnerSteering
