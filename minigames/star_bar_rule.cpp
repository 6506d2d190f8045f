/*
 * Turns a remaining time into bar fill, stars and clock text without any state; StarCount divides
 * through Fill, so bar and stars agree.
 */
#include "minigames/star_bar_rule.h"

#include <cstdio>

namespace StarBarRule {

float Fill(float currentTime, float totalTime) { return totalTime > 0.0f ? currentTime / totalTime : 0.0f; }

int32_t StarCount(float currentTime, float totalTime, const std::vector<float>& thresholds) {
    const float ratio = Fill(currentTime, totalTime);
    // The test precedes the decrement, so the unsigned index never wraps inside the body.
    // Thresholds have to be ascending.
    for (size_t i = thresholds.size(); i-- > 0;) {
        if (ratio >= thresholds[i]) return static_cast<int32_t>(i) + 1;
    }
    return 1;
}

std::string FormatTime(int32_t totalSeconds) {
    if (totalSeconds < 0) totalSeconds = 0;
    const int32_t minutes = totalSeconds / 60 % 60;
    const int32_t seconds = totalSeconds % 60;
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(minutes), static_cast<int>(seconds));
    return text;
}

}  // namespace StarBarRule
